A$ = TIME$
