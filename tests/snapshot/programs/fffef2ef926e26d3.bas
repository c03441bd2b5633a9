READ A
READ B
PRINT "not reached"
DATA 1
