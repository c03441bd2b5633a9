X = DOW(1, 2)
