A$ = LEFT$(1, 2)
