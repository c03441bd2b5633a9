X = Y + Y * Y
A$ = B$ + B$
Z = LEN(C$) + LEN(C$) + W
V = W + 1
