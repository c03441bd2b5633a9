DIM A(5, 5)
A(1) = 5
