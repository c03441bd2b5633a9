A$ = STRING$(200, "x")
B$ = A$ + A$
