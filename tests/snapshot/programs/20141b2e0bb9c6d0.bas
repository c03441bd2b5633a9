OPEN "O", 1, "/dev/full"
PRINT #1, "x"
