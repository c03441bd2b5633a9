DEF F(X) = 1: DEF G(Y) = 2
