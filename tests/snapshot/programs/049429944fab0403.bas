DIM A(5)
A(I + 1) = 5
