DIM A(5)
A(5.5) = 1
