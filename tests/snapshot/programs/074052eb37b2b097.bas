X = ABS(X - 1)
