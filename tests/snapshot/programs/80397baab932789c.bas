DIM S$(2)
J = 1
READ S$(J), S$(1)
PRINT S$(1)
DATA first, second
