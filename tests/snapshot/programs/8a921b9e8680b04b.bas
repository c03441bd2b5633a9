DIM A(3)
X = A(1, 2)
GOTO
