X = A$ + B$ = C$ + D$
Y = A$ + B$ = C$ + D$
Z = (A$ + B$ = C$ + D$) + (A$ + C$ = B$ + D$)
