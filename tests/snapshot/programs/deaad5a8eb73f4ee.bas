Y = -1: Z = 0: PRINT Y * Z
