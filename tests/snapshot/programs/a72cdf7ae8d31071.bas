A$ = "ABCD"
PRINT INSTR(A$, "D") / 8
