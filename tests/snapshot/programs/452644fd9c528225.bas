X = 1
PRINT 1 +
10 Y = 2
