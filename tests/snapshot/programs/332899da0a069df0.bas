OPEN "O", #1, "data.txt"
PRINT #1, 12
WRITE #1, "hello, you", 3.5
PRINT #1, "line with, comma"
CLOSE #1
OPEN "I", #2, "data.txt"
INPUT #2, A
INPUT #2, S$, B
LINE INPUT #2, L$
CLOSE #2
PRINT A + B
PRINT S$
PRINT L$
