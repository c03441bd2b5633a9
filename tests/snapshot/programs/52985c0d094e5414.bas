X = INSTR(2, A$, B$)
