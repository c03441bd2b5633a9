A$ = STRING$(5, "*")
