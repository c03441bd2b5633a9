A$ = "ABC"
PRINT LEN(A$) / 2
