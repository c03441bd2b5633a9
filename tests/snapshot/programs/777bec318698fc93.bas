DEF F(X) = X
DEF F(X) = X
