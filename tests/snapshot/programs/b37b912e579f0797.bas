PRINT "Ã©ÿ"
