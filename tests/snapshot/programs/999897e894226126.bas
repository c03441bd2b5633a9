A$ = LEFT$(A$)
