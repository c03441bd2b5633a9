DEF FNA(P) = P
X = FNA(1, 2)
