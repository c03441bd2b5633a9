X = A$ < "X"
