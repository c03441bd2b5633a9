A$ = "12"
PRINT VAL(A$ + "3") / 2
