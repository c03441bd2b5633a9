A$ = "a"
IF A$ = "a" AND X = 1 THEN
PRINT 1
END IF
