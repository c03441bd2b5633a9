10 INPUT A$
20 B$ = A$ + A$
30 PRINT "not reached"
