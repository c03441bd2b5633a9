X = A ^ 2
