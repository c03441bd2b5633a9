X = LEFT$(A$, (1, 2))
