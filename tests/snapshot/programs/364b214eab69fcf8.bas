A$ = RIGHT$(B$, N)
