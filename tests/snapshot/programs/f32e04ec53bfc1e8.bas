OPEN "O", 1, "/dev/full"
PRINT #1, "x"
OPEN "O", 2, "ok.txt"
CLOSE 2, 1
