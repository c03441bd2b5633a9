ERR = 0
ERR = 2.5
ERR = X
