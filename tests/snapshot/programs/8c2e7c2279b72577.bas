A$ = STRING$(N, B$)
