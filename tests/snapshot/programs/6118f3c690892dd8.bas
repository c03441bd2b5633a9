Y = -1: Z = 0
PRINT Y * Z
WRITE Y * Z
PRINT USING "#.##"; Y * Z
