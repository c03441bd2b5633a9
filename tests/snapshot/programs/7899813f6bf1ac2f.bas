X = X - 0
