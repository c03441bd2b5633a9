OPEN "O", 1, "/dev/full"
PRINT #1, "x"
CLOSE #1
PRINT "after"
