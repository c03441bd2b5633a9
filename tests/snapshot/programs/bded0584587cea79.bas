X = LEFT$(A$, 1) = LEFT$(B$, 2)
