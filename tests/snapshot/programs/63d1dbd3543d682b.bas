X = A < B = C
