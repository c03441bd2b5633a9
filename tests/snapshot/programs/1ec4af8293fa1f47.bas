A$ = B$ + B$ + "z"
PRINT A$
