A = A + 1
B$ = COMMAND$ + B$
X = ERR + X
