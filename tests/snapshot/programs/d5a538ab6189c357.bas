CHDIR "missing"
PRINT "not here"
