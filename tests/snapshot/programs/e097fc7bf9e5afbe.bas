X = (1, ABS)
