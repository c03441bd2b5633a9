PRINT 1 / 3 * 3
