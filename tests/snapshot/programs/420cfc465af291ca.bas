DEF F(X Y) = 1
