X = X + 0
