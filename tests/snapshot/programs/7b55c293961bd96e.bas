X = INSTR(A$, "X")
