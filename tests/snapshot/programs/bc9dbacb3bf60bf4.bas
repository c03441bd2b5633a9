H = VAL("1E300"): I = H * H: N = I - I
A$ = "abc"
J = 0 - I
PRINT LEFT$(A$, I); "|"; RIGHT$(A$, J); "|"; MID$(A$, J, I); "|"; MID$(A$, I); "|"
PRINT LEN(SPACE$(I)); LEN(STRING$(I, 66)); INSTR(J, A$, "a"); INSTR(I, A$, "a")
