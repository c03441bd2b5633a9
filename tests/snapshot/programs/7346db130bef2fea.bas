X = A$ = B$
