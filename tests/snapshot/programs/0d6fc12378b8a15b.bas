X = A + B * C
