F$ = "none.txt"
KILL F$
PRINT ERR
PRINT "goes on"
