PRINT "abc
