A$ = "AB"
B$ = "CD"
PRINT A$ + B$ = "AB" + B$; A$ + B$ = B$ + A$
