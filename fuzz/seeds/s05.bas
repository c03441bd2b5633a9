ˆDIM A(5)
A(1) = 2
PRINT A(1)
X = 1 * -2
