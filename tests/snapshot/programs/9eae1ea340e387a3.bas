X = INSTR(1, A$)
