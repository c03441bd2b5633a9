OPEN "O", #1, "notes.txt"
PRINT #1, "first line"
WRITE #1, "Ada", 36
CLOSE #1
OPEN "I", #1, "notes.txt"
WHILE NOT EOF(1)
  LINE INPUT #1, L$
  PRINT L$
WEND
CLOSE
