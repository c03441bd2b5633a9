DEF F(X) = "A"
