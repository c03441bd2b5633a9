X = A$ OR 1
