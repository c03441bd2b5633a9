X = LEN(A$) / 2
