X = 1: Y = 2 ' two
