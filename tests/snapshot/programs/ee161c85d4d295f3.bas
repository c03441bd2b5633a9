PRINT ERR / 2 + 1 / 4
