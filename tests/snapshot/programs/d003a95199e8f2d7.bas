DEF FNA(X) = FNA(X + 1)
