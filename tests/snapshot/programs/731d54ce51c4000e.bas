A$ = STRING$(2, "'")
