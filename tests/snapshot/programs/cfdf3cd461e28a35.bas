LET 5 = 1
