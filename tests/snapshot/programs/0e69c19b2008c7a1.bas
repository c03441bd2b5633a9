A$ = MID$("ABC", 2, 1)
