' LEN, ASC, VAL, STR$ and CHR$ on short and long arguments: LEN and ASC of
' an 11- and a 220-character string, VAL of a short number and of one
' followed by 200 blanks, STR$ of whole numbers and of 2.5, CHR$ of one
' code and of codes in turn. COMMAND$ picks one shape (1 to 10); without
' it all of them run.
K = VAL(COMMAND$)
R = 20000000
S$ = "hello world"
P$ = "abcdefghijklmnopqrstuvwxyz"
L$ = P$ + P$ + P$ + LEFT$(P$, 21) + "MID"
L$ = L$ + P$ + P$ + P$ + P$ + LEFT$(P$, 11) + "END"
V$ = "12.5"
W$ = "12345.678" + SPACE$(200)
X = 65
N = 0
IF K = 0 OR K = 1 THEN
  FOR I = 1 TO R
    N = N + LEN(S$)
  NEXT I
END IF
IF K = 0 OR K = 2 THEN
  FOR I = 1 TO R
    N = N + LEN(L$)
  NEXT I
END IF
IF K = 0 OR K = 3 THEN
  FOR I = 1 TO R
    N = N + ASC(S$)
  NEXT I
END IF
IF K = 0 OR K = 4 THEN
  FOR I = 1 TO R
    N = N + ASC(L$)
  NEXT I
END IF
IF K = 0 OR K = 5 THEN
  FOR I = 1 TO R
    N = N + VAL(V$)
  NEXT I
END IF
IF K = 0 OR K = 6 THEN
  FOR I = 1 TO R / 4
    N = N + VAL(W$)
  NEXT I
END IF
IF K = 0 OR K = 7 THEN
  FOR I = 1 TO R / 20
    N = N + LEN(STR$(I))
  NEXT I
END IF
IF K = 0 OR K = 8 THEN
  FOR I = 1 TO R / 20
    N = N + LEN(STR$(2.5))
  NEXT I
END IF
IF K = 0 OR K = 9 THEN
  FOR I = 1 TO R
    N = N + ASC(CHR$(X))
  NEXT I
END IF
IF K = 0 OR K = 10 THEN
  FOR I = 1 TO R
    N = N + ASC(CHR$(65 + I MOD 26))
  NEXT I
END IF
PRINT N
