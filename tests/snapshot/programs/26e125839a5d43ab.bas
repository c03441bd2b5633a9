DEF SQ(X) = X * X
DEF S2(X, Y) = SQ(X) + SQ(Y)
PRINT S2(3, 4)
