A$ = "a\b??=c\"
PRINT A$; LEN(A$)
