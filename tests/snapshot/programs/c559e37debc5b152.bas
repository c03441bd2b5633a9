PRINT 2 + 3 * 4
