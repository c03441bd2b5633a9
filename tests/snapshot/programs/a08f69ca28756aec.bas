IF STR$(RND) + "x" = "" THEN PRINT "empty"
PRINT RND
