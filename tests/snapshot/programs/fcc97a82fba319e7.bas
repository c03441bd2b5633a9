DIM X(5)
X = 1
