X = ABS(A$, 1)
