DEF G(X) = X
DEF F(N) = G(N) + SQR(F(N - 1))
