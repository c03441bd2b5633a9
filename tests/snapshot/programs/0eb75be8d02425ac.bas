A$ = LEFT$(A$, B$)
