INPUT A, B$
PRINT A
PRINT "[" + B$ + "]"
