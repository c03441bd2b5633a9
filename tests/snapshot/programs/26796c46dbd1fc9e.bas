PRINT A + A * A
A = 2
PRINT A + A
