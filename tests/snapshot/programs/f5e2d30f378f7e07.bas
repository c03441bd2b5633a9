A$ = STR$(X)
