DIM B(5, 5)
X = B(1)
