READ A$: PRINT A$
DATA x: PRINT "after"
