X = ABS(X) * 2
