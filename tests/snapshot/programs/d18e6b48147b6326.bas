OPEN "O", 1, "c.txt"
PRINT #1, USING "#.## %"; 1.5
CLOSE 1
WRITE 1, "a"
