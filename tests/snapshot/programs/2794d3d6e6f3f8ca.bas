DIM A(5, 5)
LET A(I, 2) = A(1, 1)
