CHDIR "sub"
OPEN "O", 1, "x.txt"
PRINT #1, "in sub"
CLOSE 1
