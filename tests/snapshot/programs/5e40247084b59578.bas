PRINT 8 / 4 / 2
