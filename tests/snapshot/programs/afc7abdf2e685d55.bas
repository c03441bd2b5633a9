DEF F(A, B, C, D, E, G, H, I, J, K, L) = 1
