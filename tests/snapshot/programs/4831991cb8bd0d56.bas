X = A <= B
