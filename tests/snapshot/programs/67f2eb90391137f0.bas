A$ = STRING$(2, "	")
