DIM A(5)
X = A(1, 2)
