A$ = LEFT$(B$, 2) + C$
