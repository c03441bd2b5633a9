KILL "gone.txt"
PRINT ERR
