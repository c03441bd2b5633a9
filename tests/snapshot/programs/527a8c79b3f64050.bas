A$ = STRING$(1)
