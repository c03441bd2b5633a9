A$ = MID$(1, 2)
