PRINT (3 + 4) / 2
