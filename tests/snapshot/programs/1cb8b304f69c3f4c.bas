A$ = LEFT$(B$ + C$, 2) + D$
