A$ = B$
