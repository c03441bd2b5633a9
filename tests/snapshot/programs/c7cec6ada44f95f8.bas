DEF FNB(P, Q) = P
X = FNB(1)
