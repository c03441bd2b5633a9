X = ABS(X) * 0
