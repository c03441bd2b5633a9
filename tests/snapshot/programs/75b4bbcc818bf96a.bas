' classify numbers, FizzBuzz-ish with ELSEIF inside DO
N = 0
DO
  N = N + 1
  IF N MOD 15 = 0 THEN
    R$ = "FizzBuzz"
  ELSEIF N MOD 5 = 0 THEN
    R$ = "Buzz"
  ELSEIF N MOD 3 = 0 THEN
    R$ = "Fizz"
    IF N > 10 THEN
      R$ = R$ + "!"
    END IF
  ELSE
    R$ = MID$(STR$(N), 2)
  END IF
  O$ = O$ + R$ + ","
  IF LEN(O$) > 60 THEN EXIT DO
LOOP UNTIL N >= 20
PRINT O$
PRINT N; LEN(O$)
' STR$/VAL round trips
FOR I = 1 TO 4
  READ V
  S$ = STR$(V)
  PRINT "[" + S$ + "]"; VAL(S$) = V; VAL(MID$(S$, 2) + "xyz")
NEXT I
DATA 2.5, -0.125, 1000000, 0.1
PRINT VAL("  12.5e2 "); VAL("-3-4"); VAL("abc"); VAL(".5")
PRINT HEX$(255) + "/" + OCT$(8) + "/" + HEX$(-1)
PRINT STR$(1 / 3); STR$(10 ^ 20); STR$(-7 \ 2)
