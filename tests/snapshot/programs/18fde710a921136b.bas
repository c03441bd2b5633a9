ERR = 0
