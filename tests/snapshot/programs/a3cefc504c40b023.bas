DATA 12, " x ", 3.5E1
READ A, B$, C
PRINT A + C
PRINT "[" + B$ + "]"
