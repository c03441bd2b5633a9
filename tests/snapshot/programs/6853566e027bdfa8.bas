DIM B$(3, 4)
J = 1
READ B$(J, 2)
DATA x
