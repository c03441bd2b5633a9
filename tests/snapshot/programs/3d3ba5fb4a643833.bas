X = (ABS)
