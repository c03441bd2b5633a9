DIM A(5)
X = A(B$)
