X = VAL(B$)
