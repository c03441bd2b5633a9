A$ = STRING$(2, "\x")
