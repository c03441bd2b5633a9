A$ = MID$(X$, INSTR(X$), 1)
