LET X = 1
