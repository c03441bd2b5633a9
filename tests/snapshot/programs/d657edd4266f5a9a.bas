OPEN "O", #1, "f"
PRINT #1, STRING$(255, "9"); STRING$(255, "8")
WRITE #1, "a,b", 1
CLOSE
OPEN "I", #1, "f"
INPUT #1, X, A$, B$
LINE INPUT #1, L$
PRINT LEN(A$); LEN(L$); EOF(1)
INPUT #1, Y, C$
PRINT Y; C$
