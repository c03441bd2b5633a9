IF X
Y = 1
