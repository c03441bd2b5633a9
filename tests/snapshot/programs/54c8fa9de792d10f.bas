A$ = MID$(X$, INSTR(X$, "A"), 1, 2)
