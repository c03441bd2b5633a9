A$ = MID$(A$, B$, 1)
