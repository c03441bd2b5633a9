DEF F(1) = 1
