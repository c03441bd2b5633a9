DIM A(2), S$(1, 1)
INPUT A(1), S$(1, 0)
PRINT A(1)
PRINT S$(1, 0)
