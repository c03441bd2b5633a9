PRINT "A"; "B"
