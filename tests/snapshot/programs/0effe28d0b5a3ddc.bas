OPEN "O", #1, "f.txt"
PRINT #RND + 0.6, "x"
CLOSE #RND + 0.6
PRINT RND
