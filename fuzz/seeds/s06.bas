ŒB = 1
IF A$ = "x" AND B THEN PRINT 1
