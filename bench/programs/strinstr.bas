' INSTR on a short (11) and a long (220) string: found at the start, the
' middle and the end, not found, searched from the middle and from the
' last position, a single character. COMMAND$ picks one shape (1 to 11);
' without it all of them run.
K = VAL(COMMAND$)
R = 20000000
S$ = "hello world"
P$ = "abcdefghijklmnopqrstuvwxyz"
L$ = P$ + P$ + P$ + LEFT$(P$, 21) + "MID"
L$ = L$ + P$ + P$ + P$ + P$ + LEFT$(P$, 11) + "END"
D = 110
E = 220
T1$ = "he"
T2$ = "o w"
T3$ = "ld"
T4$ = "xyz"
U1$ = "abc"
U2$ = "MID"
U3$ = "END"
U4$ = "zzz"
U5$ = "E"
N = 0
IF K = 0 OR K = 1 THEN
  FOR I = 1 TO R
    N = N + INSTR(S$, T1$)
  NEXT I
END IF
IF K = 0 OR K = 2 THEN
  FOR I = 1 TO R
    N = N + INSTR(S$, T2$)
  NEXT I
END IF
IF K = 0 OR K = 3 THEN
  FOR I = 1 TO R
    N = N + INSTR(S$, T3$)
  NEXT I
END IF
IF K = 0 OR K = 4 THEN
  FOR I = 1 TO R
    N = N + INSTR(S$, T4$) + 1
  NEXT I
END IF
IF K = 0 OR K = 5 THEN
  FOR I = 1 TO R
    N = N + INSTR(L$, U1$)
  NEXT I
END IF
IF K = 0 OR K = 6 THEN
  FOR I = 1 TO R
    N = N + INSTR(L$, U2$)
  NEXT I
END IF
IF K = 0 OR K = 7 THEN
  FOR I = 1 TO R
    N = N + INSTR(L$, U3$)
  NEXT I
END IF
IF K = 0 OR K = 8 THEN
  FOR I = 1 TO R
    N = N + INSTR(L$, U4$) + 1
  NEXT I
END IF
IF K = 0 OR K = 9 THEN
  FOR I = 1 TO R
    N = N + INSTR(D, L$, U3$)
  NEXT I
END IF
IF K = 0 OR K = 10 THEN
  FOR I = 1 TO R
    N = N + INSTR(E, L$, T4$) + 1
  NEXT I
END IF
IF K = 0 OR K = 11 THEN
  FOR I = 1 TO R
    N = N + INSTR(L$, U5$)
  NEXT I
END IF
PRINT N
