FOR K = 1 TO 255
OPEN "O", #K, "f" + STR$(K)
NEXT K
PRINT "open"
X = FREEFILE
