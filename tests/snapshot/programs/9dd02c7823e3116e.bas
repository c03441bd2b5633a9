X = (A + B) * C
