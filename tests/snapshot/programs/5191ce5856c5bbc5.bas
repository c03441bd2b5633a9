X = INSTR(A$, B$, C$)
