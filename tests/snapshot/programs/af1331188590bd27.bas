PRINT "a"
RMDIR "missing"
