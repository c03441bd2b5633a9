OPEN "Input", 1, "in.txt"
OPEN "r", 2, "in.txt"
CLOSE
PRINT "ok"
