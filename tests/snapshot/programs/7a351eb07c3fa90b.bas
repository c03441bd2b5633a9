DIM A(5), B(3, 3), S$(4)
DEF FNA(P) = P + 1
DEF FNB(P, Q) = P * Q
X = LEN(S$(2))
