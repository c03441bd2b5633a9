OPEN "O", #1, "data.txt"
FOR I = 1 TO 3
  WRITE #1, "item" + STR$(I), I * 1.5, "a,b"
NEXT I
PRINT #1, "plain line"; 42
CLOSE #1
OPEN "I", #2, "data.txt"
PRINT LOF(2)
FOR I = 1 TO 3
  INPUT #2, N$, V, Q$
  PRINT N$; V; Q$; LEN(Q$)
NEXT I
LINE INPUT #2, L$
PRINT "[" + L$ + "]"
PRINT EOF(2)
CLOSE
OPEN "A", #1, "data.txt"
PRINT #1, "x", "y"
CLOSE 1
OPEN "I", 1, "data.txt"
C = 0
WHILE NOT EOF(1)
  LINE INPUT #1, L$
  C = C + 1
WEND
PRINT C; "[" + L$ + "]"
CLOSE
F = FREEFILE
PRINT F
OPEN "I", F, "data.txt"
INPUT #F, A$, B, C$, D$
PRINT A$; B; C$; D$
CLOSE F
