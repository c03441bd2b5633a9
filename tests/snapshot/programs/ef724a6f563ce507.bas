D = 7: PRINT (D - 8) * 0; 0 * (D - 8)
