X = INSTR(A$, B$) / 2
