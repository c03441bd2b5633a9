DEF FNA(P) = P
DEF FNB(P, Q) = P
X = FNB(FNA(1, 2), 3)
