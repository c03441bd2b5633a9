DEF FNA(X$) = 1
