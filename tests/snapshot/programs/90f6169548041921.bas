PRINT
OPEN "O", 1, "f"; 2
