A$ = LEFT$(A$, LEN(A$, B$))
