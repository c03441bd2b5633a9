X = A >= B
