PRINT "ab"
