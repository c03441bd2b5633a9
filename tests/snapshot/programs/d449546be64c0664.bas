DEF F(X, X) = X
