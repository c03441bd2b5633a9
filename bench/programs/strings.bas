N = 0
FOR I = 1 TO 2000000
  A$ = "hello" + " world"
  B$ = LEFT$(A$, 5)
  C$ = MID$(A$, 7, 5)
  N = N + LEN(B$) + LEN(C$) + INSTR(A$, "wor")
NEXT I
PRINT N
