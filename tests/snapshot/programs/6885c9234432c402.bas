A$ = STRING$(A$, 2)
