DIM A(5)
X = 1
SWAP A(I), X
