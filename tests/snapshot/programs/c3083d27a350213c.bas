X = X * 0
