GOTO 20
10 PRINT #1, "kept"
RETURN
20 OPEN "O", #1, "f.txt"
GOSUB 10
CLOSE #1
OPEN "I", #1, "f.txt"
LINE INPUT #1, L$
PRINT USING "&"; L$
