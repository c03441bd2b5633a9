CLOSE 1, 2
CLOSE
PRINT "still here"
