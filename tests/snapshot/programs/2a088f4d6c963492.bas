X = LEN(A$ + B$)
