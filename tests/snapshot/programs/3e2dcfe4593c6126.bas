A(1) = 2
DIM A(3)
