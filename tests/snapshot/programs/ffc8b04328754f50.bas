X = Y + Y
PRINT X; Y
