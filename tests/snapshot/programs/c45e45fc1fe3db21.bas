INPUT X
A$ = "abc"
PRINT LEFT$(A$, X); "|"; RIGHT$(A$, X); "|"; MID$(A$, 2, X); "|"; MID$(A$, X); "|"
PRINT LEN(SPACE$(X)); LEN(STRING$(X, "y")); INSTR(X, A$, "b")
