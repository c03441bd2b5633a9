PRINT "a"
X = SQR(-1)
