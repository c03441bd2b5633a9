PRINT "X="; X
