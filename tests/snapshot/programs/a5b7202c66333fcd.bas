A$ = UCASE$(B$)
