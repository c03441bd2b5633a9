X = ABS(1, 2)
