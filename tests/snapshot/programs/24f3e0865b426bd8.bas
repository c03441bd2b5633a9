Z = 0
PRINT 1 \ Z
