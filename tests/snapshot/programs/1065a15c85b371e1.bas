A$ = "x" + "y"
B$ = "q"
PRINT (A$ + B$) + (B$ + A$)
