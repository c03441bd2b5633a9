R = RND
IF STR$(R) + "x" = "" THEN PRINT "empty"
PRINT RND
