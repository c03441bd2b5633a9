' LEFT$ and RIGHT$ on a short (11) and a long (220) string: one character,
' the whole short string, past its end, 110 characters and the whole long
' string. COMMAND$ picks one shape (1 to 11); without it all of them run.
K = VAL(COMMAND$)
R = 20000000
S$ = "hello world"
P$ = "abcdefghijklmnopqrstuvwxyz"
L$ = P$ + P$ + P$ + LEFT$(P$, 21) + "MID"
L$ = L$ + P$ + P$ + P$ + P$ + LEFT$(P$, 11) + "END"
A = 1
C = 11
Q = 20
D = 110
H = 255
N = 0
IF K = 0 OR K = 1 THEN
  FOR I = 1 TO R
    N = N + ASC(LEFT$(S$, A))
  NEXT I
END IF
IF K = 0 OR K = 2 THEN
  FOR I = 1 TO R
    N = N + LEN(LEFT$(S$, C))
  NEXT I
END IF
IF K = 0 OR K = 3 THEN
  FOR I = 1 TO R
    N = N + LEN(LEFT$(S$, Q))
  NEXT I
END IF
IF K = 0 OR K = 4 THEN
  FOR I = 1 TO R
    N = N + ASC(LEFT$(L$, A))
  NEXT I
END IF
IF K = 0 OR K = 5 THEN
  FOR I = 1 TO R
    N = N + LEN(LEFT$(L$, D))
  NEXT I
END IF
IF K = 0 OR K = 6 THEN
  FOR I = 1 TO R
    N = N + LEN(LEFT$(L$, H))
  NEXT I
END IF
IF K = 0 OR K = 7 THEN
  FOR I = 1 TO R
    N = N + ASC(RIGHT$(S$, A))
  NEXT I
END IF
IF K = 0 OR K = 8 THEN
  FOR I = 1 TO R
    N = N + LEN(RIGHT$(S$, C))
  NEXT I
END IF
IF K = 0 OR K = 9 THEN
  FOR I = 1 TO R
    N = N + ASC(RIGHT$(L$, A))
  NEXT I
END IF
IF K = 0 OR K = 10 THEN
  FOR I = 1 TO R
    N = N + LEN(RIGHT$(L$, D))
  NEXT I
END IF
IF K = 0 OR K = 11 THEN
  FOR I = 1 TO R
    N = N + LEN(RIGHT$(L$, H))
  NEXT I
END IF
PRINT N
