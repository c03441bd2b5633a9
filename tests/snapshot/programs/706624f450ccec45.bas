DEF FNA(X, Y) = X * Y + 1
PRINT FNA(3, 4)
