A$ = STRING$(200, "a")
B$ = A$ + A$
PRINT "not reached"
