A$ = LEFT$(B$, 3)
