A = 0: D = 7: PRINT 0 * (A / (D - 7))
