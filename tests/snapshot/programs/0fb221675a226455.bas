A$ = MID$(B$, I)
