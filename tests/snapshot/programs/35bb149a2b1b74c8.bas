DIM S$(3)
A$ = S$(1) + "X"
