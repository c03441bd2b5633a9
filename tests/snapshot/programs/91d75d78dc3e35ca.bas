INPUT A$
B$ = A$ + "y"
PRINT "not reached"
