X = 3
PRINT "X =" + STR$(X)
