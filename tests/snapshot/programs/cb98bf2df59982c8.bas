A$ = STRING$(3, N + 1)
