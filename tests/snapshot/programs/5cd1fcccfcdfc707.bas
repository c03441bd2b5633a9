PRINT "hello"
END
