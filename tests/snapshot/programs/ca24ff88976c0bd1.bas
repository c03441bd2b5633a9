X = ABS(1, A$)
