X = A B
