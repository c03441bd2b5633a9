A$ = DATE$
