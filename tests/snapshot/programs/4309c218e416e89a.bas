A$ = B$ + C$ + D$
