D$ = "empty"
RMDIR D$
PRINT "ok"
