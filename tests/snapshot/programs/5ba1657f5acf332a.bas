DEF F(N) = N > 0 AND F(N - 1)
