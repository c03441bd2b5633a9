LINE INPUT L$
PRINT "[" + L$ + "]"
