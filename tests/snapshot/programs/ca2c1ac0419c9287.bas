DEF F(X) = LEN(A$ + B$) + X
