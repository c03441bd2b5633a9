G = 3
DEF H(X) = X + G
PRINT H(1)
G = 10
PRINT H(1)
