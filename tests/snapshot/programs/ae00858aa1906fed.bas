DEF FNA(X, Y$) = 1
