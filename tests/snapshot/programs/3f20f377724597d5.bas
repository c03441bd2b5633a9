A$ = B$ + C$
