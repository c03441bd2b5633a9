OPEN "O", 1, "f.txt"
PRINT #1, "1"
CLOSE #1
OPEN "I", 1, "f.txt"
INPUT #1, A
INPUT #1, B
LINE INPUT #1, L$
PRINT A; B; L$; "|"
