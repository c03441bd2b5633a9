X = A$ = C$
