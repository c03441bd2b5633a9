X = A$ + B$ = C$
