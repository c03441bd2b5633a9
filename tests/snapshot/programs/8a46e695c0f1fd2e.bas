DO UNTIL A$ + B$ = C$
