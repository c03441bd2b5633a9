X = DOW(1, "x", 3)
