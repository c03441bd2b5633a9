OPEN "O", #1, "n.txt"
FOR I = 1 TO 3
WRITE #1, I, I * I
NEXT I
CLOSE
OPEN "I", 1, "n.txt"
DIM A(3)
FOR I = 1 TO 3
INPUT #1, K, A(I)
NEXT I
CLOSE 1
PRINT K + A(1) + A(2) + A(3)
