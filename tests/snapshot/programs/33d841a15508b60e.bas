PRINT 1

 