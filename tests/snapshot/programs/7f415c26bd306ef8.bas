OPEN "O", 1, "ok.txt"
PRINT #1, "x"
CLOSE #1
CLOSE
OPEN "O", 1, "ok.txt"
CLOSE
