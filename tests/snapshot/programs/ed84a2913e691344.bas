OPEN "O", #1, "g.txt"
Z = 0
PRINT #Z = 0, "x"
CLOSE
OPEN "I", 1, "g.txt"
LINE INPUT #1, L$
PRINT USING "[&]"; L$
