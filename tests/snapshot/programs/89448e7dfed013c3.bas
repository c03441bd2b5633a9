Q = 22: PRINT Q + 11 * (Q >= 22)
