X = DOW(D, M, Y)
