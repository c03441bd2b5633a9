A$ = "HELLO"
PRINT LEFT$(A$, LEN(A$) - 1); MID$(A$, INSTR(A$, "L"), 2)
