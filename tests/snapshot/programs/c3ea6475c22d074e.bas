A$ = ENVIRON$(A$, B$)
