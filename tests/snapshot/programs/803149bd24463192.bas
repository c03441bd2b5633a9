X = INSTR(A$ + B$, C$ + D$) + LEN(E$ + F$)
