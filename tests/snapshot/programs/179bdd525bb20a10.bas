X = (A$ = B$) AND (C$ < D$)
