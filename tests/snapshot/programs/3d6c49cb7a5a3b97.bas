A$ = LEFT$(B$, LEN(B$) - 1)
