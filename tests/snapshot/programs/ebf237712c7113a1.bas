X = A * (-B)
