A$ = MID$(B$, 2, 3)
