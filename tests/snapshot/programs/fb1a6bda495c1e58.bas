X = 3
PRINT "X ="; X
