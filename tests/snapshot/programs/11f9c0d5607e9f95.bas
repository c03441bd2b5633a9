X = INSTR(A$, 1)
