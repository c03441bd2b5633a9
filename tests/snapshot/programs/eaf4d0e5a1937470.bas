X = DOW(A$, 2)
