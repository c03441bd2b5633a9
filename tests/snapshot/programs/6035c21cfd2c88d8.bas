OPEN "O", #1, "f.txt"
N = RND + 0.6
PRINT #N, "x"
N = RND + 0.6
CLOSE #N
PRINT RND
