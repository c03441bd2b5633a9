X = INSTR(A$ + B$, C$ + D$ + E$)
