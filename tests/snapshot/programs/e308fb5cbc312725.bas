DEF FNA(X, Y) = Y
