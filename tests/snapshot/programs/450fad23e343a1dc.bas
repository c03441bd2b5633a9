PRINT 010 + .5 + .
