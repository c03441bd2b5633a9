X = 1
DIM X(5)
