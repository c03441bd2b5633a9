DIM A(3)
I = 4
A(I) = 1
PRINT A(1)
