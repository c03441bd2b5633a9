X = 0
PRINT X ^ (-1)
