A$ = "AB"
B$ = "CD"
PRINT INSTR(A$ + B$, "C" + "D")
