DEF F(X) = 1 ' comment
