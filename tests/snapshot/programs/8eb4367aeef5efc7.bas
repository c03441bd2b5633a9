X = LEN(A$ + B$) + LEN(C$ + D$)
