DIM A(5)
A(2) = 1
