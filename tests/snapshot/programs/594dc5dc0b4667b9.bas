A$ = STRING$(2, "")
