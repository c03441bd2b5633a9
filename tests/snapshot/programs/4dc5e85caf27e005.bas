DIM S$(2)
X$ = S$(9) + "a"
