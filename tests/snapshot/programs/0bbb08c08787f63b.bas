X = Y
