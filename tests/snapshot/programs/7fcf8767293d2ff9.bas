DEF FNA(P) = P
X = FNA("A")
