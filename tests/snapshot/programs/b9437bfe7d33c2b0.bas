X = INSTR(A$)
