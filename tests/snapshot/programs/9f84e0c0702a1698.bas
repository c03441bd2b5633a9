A$ = STRING$(3, 42)
