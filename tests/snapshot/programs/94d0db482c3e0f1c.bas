A = A + 1
A = 2
B$ = B$ + "x"
B$ = "y"
