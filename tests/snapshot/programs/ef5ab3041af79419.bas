PRINT "start"
READ A
DATA abc
