INPUT X
A$ = "abc"
PRINT LEFT$(A$, X); "|"; RIGHT$(A$, X); "|"; MID$(A$, X, 2); "|"; MID$(A$, 2, X); "|"
PRINT LEN(SPACE$(X)); LEN(STRING$(X, 65)); INSTR(X, A$, "c")
