X = A NOT B
