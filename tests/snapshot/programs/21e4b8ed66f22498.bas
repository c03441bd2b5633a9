A$ = CHR$(1, 2)
