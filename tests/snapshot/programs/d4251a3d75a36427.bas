A$ = MID$(A$)
