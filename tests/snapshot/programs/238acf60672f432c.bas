INPUT A$
IF A$ + A$ = A$ THEN PRINT "same"
PRINT "not reached"
