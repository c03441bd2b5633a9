OPEN "I", #1, "in.txt"
INPUT #1, A$, B$
LINE INPUT #1, L$
LINE INPUT #1, M$
PRINT LEN(A$); LEN(B$); LEN(L$); M$
CLOSE #1
