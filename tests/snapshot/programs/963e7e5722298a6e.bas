PRINT "x";
PRINT "y",
PRINT ;
PRINT "z"
