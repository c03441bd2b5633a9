DIM A(3)
I = 1
A(I) = 2
