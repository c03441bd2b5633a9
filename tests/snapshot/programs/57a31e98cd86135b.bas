PRINT (1 < 2) / 2
