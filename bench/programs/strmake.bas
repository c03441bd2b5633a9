' SPACE$, STRING$, joins, UCASE$ and TRIM$, short and long: SPACE$ and
' STRING$ of 1 and 200 characters, a join of two 11- and of two
' 110-character strings, UCASE$ of an 11- and a 220-character string,
' TRIM$ of a short and a 220-character string with blanks at both ends.
' COMMAND$ picks one shape (1 to 10); without it all of them run.
K = VAL(COMMAND$)
R = 20000000
S$ = "hello world"
P$ = "abcdefghijklmnopqrstuvwxyz"
L$ = P$ + P$ + P$ + LEFT$(P$, 21) + "MID"
L$ = L$ + P$ + P$ + P$ + P$ + LEFT$(P$, 11) + "END"
A = 1
G = 200
M$ = LEFT$(L$, 110)
B$ = "  hello  "
C$ = SPACE$(50) + LEFT$(L$, 120) + SPACE$(50)
N = 0
IF K = 0 OR K = 1 THEN
  FOR I = 1 TO R
    N = N + LEN(SPACE$(A))
  NEXT I
END IF
IF K = 0 OR K = 2 THEN
  FOR I = 1 TO R
    N = N + LEN(SPACE$(G))
  NEXT I
END IF
IF K = 0 OR K = 3 THEN
  FOR I = 1 TO R
    N = N + LEN(STRING$(A, 65))
  NEXT I
END IF
IF K = 0 OR K = 4 THEN
  FOR I = 1 TO R
    N = N + LEN(STRING$(G, 65))
  NEXT I
END IF
IF K = 0 OR K = 5 THEN
  FOR I = 1 TO R / 4
    J$ = S$ + S$
    N = N + LEN(J$)
  NEXT I
END IF
IF K = 0 OR K = 6 THEN
  FOR I = 1 TO R / 4
    J$ = M$ + M$
    N = N + LEN(J$)
  NEXT I
END IF
IF K = 0 OR K = 7 THEN
  FOR I = 1 TO R
    N = N + LEN(UCASE$(S$))
  NEXT I
END IF
IF K = 0 OR K = 8 THEN
  FOR I = 1 TO R / 20
    N = N + LEN(UCASE$(L$))
  NEXT I
END IF
IF K = 0 OR K = 9 THEN
  FOR I = 1 TO R
    N = N + LEN(TRIM$(B$))
  NEXT I
END IF
IF K = 0 OR K = 10 THEN
  FOR I = 1 TO R
    N = N + LEN(TRIM$(C$))
  NEXT I
END IF
PRINT N
