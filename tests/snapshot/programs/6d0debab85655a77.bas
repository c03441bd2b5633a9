DEF FNA(P) = P
DEF FNB(P, Q) = P
X = FNB(FNA(1), 3, 4)
