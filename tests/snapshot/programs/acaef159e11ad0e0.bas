A$ = LEFT$(A$, LEN(A$, 1))
