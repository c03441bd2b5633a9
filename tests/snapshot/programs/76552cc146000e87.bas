H = VAL("1E300"): I = H * H: N = I - I
A$ = "abc"
PRINT LEFT$(A$, N); "|"; RIGHT$(A$, N); "|"; MID$(A$, N, N); "|"; MID$(A$, N); "|"
PRINT LEN(SPACE$(N)); LEN(STRING$(N, "z")); INSTR(N, A$, "c")
