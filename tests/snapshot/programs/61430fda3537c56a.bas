X = VAL(A$ + B$)
