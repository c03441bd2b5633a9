A$ = MID$(A$, B$)
