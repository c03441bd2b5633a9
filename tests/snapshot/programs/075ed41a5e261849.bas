DEF F(X,) = 1
