PRINT 1 < 2 = 1
