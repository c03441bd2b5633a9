X = SIN(X)
