' MID$ on a short (11) and a long (220) string: one character at the start,
' the middle and the end, every position in turn, 100 characters from the
' start and the middle, the rest from near the end, and positions past the
' end. COMMAND$ picks one shape (1 to 12); without it all of them run.
K = VAL(COMMAND$)
R = 20000000
S$ = "hello world"
P$ = "abcdefghijklmnopqrstuvwxyz"
L$ = P$ + P$ + P$ + LEFT$(P$, 21) + "MID"
L$ = L$ + P$ + P$ + P$ + P$ + LEFT$(P$, 11) + "END"
A = 1
B = 6
C = 11
D = 110
E = 220
F = 100
G = 200
H = 255
Q = 20
Z = 230
N = 0
IF K = 0 OR K = 1 THEN
  FOR I = 1 TO R
    N = N + ASC(MID$(S$, A, 1))
  NEXT I
END IF
IF K = 0 OR K = 2 THEN
  FOR I = 1 TO R
    N = N + ASC(MID$(S$, B, 1))
  NEXT I
END IF
IF K = 0 OR K = 3 THEN
  FOR I = 1 TO R
    N = N + ASC(MID$(S$, C, 1))
  NEXT I
END IF
IF K = 0 OR K = 4 THEN
  FOR I = 1 TO R
    N = N + ASC(MID$(L$, A, 1))
  NEXT I
END IF
IF K = 0 OR K = 5 THEN
  FOR I = 1 TO R
    N = N + ASC(MID$(L$, D, 1))
  NEXT I
END IF
IF K = 0 OR K = 6 THEN
  FOR I = 1 TO R
    N = N + ASC(MID$(L$, E, 1))
  NEXT I
END IF
IF K = 0 OR K = 7 THEN
  FOR I = 1 TO R / 220
    FOR J = 1 TO 220
      N = N + ASC(MID$(L$, J, 1))
    NEXT J
  NEXT I
END IF
IF K = 0 OR K = 8 THEN
  FOR I = 1 TO R
    N = N + LEN(MID$(L$, A, F))
  NEXT I
END IF
IF K = 0 OR K = 9 THEN
  FOR I = 1 TO R
    N = N + LEN(MID$(L$, F, F))
  NEXT I
END IF
IF K = 0 OR K = 10 THEN
  FOR I = 1 TO R
    N = N + LEN(MID$(L$, G, H))
  NEXT I
END IF
IF K = 0 OR K = 11 THEN
  FOR I = 1 TO R
    N = N + LEN(MID$(S$, Q, 1)) + 1
  NEXT I
END IF
IF K = 0 OR K = 12 THEN
  FOR I = 1 TO R
    N = N + LEN(MID$(L$, Z, 1)) + 1
  NEXT I
END IF
PRINT N
