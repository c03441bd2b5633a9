X = A * -X
