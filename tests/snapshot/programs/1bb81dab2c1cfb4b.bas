X = A$ AND 1
