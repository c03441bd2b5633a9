A$ = ENVIRON$(B$)
