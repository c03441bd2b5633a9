PRINT "a" ' not printed: a comment
END
PRINT "b"
