DIM A(3)
I = 40
A(1) = 1
DEF FNF(X) = X * 2
PRINT FNF(I); "done"
A$ = "x" + STR$(I)
PRINT A$
