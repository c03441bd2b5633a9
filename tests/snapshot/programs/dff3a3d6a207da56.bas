DIM A(5, 5), B(5)
X = A(B(1, 2))
