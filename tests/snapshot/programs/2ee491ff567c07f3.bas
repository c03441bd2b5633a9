A$ = "AB"
B$ = "CD"
PRINT A$ + B$ + "E"
