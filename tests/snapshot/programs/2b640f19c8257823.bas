X = 3
PRINT X / 2
