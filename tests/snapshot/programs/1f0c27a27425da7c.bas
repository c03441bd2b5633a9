DEF F(X) =
