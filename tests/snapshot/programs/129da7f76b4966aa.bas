A$ = CHR$(65)
