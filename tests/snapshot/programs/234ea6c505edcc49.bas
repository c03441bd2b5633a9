DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = Y * (NOT 2.)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
H2 = ABS(NA(6) - .6) MOD 4: H3 = 4: NM(H2, H3) = ATN(F1(NM(ABS(-C) MOD 4, H3), Y, NA(0))): PRINT
ON ABS(SGN(VAL(LONG$))) MOD 3 GOTO 10000
N2 = NA(9)
ENVIRON "NOVIKGEN0=71\"
D2 = 0
DO UNTIL D2 >= 2 OR (X = A)
  IF NA(ABS(NOT X) MOD 11) THEN
    D3 = 0
    DO UNTIL D3 >= 1 OR C - NM(H2, H3)
      OPEN "o", #9, "gen1.txt"
      WRITE #9, SGN(EXP(N2 MOD 40)), SA$(H4) + B$
      WRITE #9, 358. * 0, LEFT$(COMMAND$, 6)
      WRITE #9, (A - C), SA$(H4)
      CLOSE #9
      OPEN "I", #9, "gen1.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 9
      KILL "gen1.txt"
      RESTORE: READ B, C, TOTAL, X, B$
      OPEN "o", #2, "gen2.txt"
      WRITE #2, NA(8), STRING$(ABS(Y) MOD 7, TIME$)
      CLOSE #2
      OPEN "I", #2, "gen2.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      D3 = D3 + 1
    LOOP
    IF SQR(ABS(0.)) THEN PRINT B > Y; N2 AND NM(H2, H3)
  ELSEIF RIGHT$("*3'8a 3", TIMER) = LEFT$(ENVIRON$("HOME"), 12) THEN
  ELSE
  END IF
  D2 = D2 + 1
LOOP
D4 = 0
DO
  FOR I5 = 3 TO 3
    IF C MOD (ABS(A) + 1) THEN
      PRINT USING "!x=\\"; MID$(SA$(4), 34.), S$
      OPEN "o", #3, "gen3.txt"
      WRITE #3, B, LONG$
      PRINT #3, "" + ")"; X \ (ABS(ERR) + 1)
      WRITE #3, (NOT B) OR 7., "#;9ycA3" + ")4"
      CLOSE #3
      OPEN "A", 3, "gen3.txt": PRINT #3, LOF(3): CLOSE
      OPEN "I", #3, "gen3.txt"
      INPUT #3, NAME$, B$: NAME$ = LEFT$(NAME$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 3
      KILL "gen3.txt"
      T$ = "A*"
    END IF
    IF TOTAL \ (ABS(-A) + 1) THEN 10010
    LONG$ = ENVIRON$("NOVIKGEN1")
    PRINT S$ + SA$(H4);SPACE$(2.7 MOD 6) + MID$(B$, NA(8), NOT NA(10))
    10010
    10020 LONG$ = SPACE$(ABS(-VAL(STR$(.6))) MOD 256)
  NEXT I5
  D6 = 0
  DO WHILE D6 < 1 AND (NA(0) OR N2)
    A = 1.00000000
    D7 = 0
    DO
      IF (NOT NM(H2, H3)) + NA(7) THEN 10030
      10030 N2 = NM(H2, H3) = ABS(A)
      D7 = D7 + 1
    LOOP UNTIL D7 >= 4 OR NA(1) \ (ABS(C) + 1)
    RESTORE: READ T$, B: LONG$ = STRING$(255, "L")
    D6 = D6 + 1
  LOOP
  D4 = D4 + 1
LOOP WHILE D4 < 1 AND 9. * 3.5
H2 = ABS(-0.) MOD 4: H3 = 3: NM(H2, H3) = ATN(VAL(A$))
NA(5) = SGN((NA(7)) ^ 2)
ENVIRON "NOVIKGEN7= 23"
ERR = 0: KILL "nosuch7.txt": ERR = 0: SHELL "false": H4 = ABS(INSTR(.5, A$, "-8b17")) MOD 7: SA$(H4) = NAME$: H4 = ABS(X MOD (ABS(.9) + 1)) MOD 7: SA$(H4) = LEFT$(SA$(H4) + T$ + (S$ + B$), 8)
IF NA(7) THEN RESTORE: READ B
RESTORE: READ NAME$, A
10000 PRINT SPACE$(TOTAL MOD 6)
PRINT "done"
END
