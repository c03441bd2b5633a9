PRINT "second got"; COMMAND$
