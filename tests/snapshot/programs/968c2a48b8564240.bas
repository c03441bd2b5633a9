A$ = RIGHT$(A$, 1, 2)
