X = SGN(A) / 2
