X = X / 2
