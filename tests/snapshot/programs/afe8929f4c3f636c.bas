PRINT "before"
A$ = "hel"
CHAIN "./show.sh", A$ + "lo"
PRINT "after"
