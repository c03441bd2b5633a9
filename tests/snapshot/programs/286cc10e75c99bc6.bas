PRINT "a"
SHELL "echo b"
PRINT "c"
