10 D = 7: PRINT (D - 8) * 0; 0 * (D - 8); 5 / 0 * 0; 0 * (5 / (D - 7)); 3 * 0; 0 * 0
20 X = 0 * (2 ^ 200): PRINT X
30 PRINT 0 * FNA(1)
40 DEF FNA(X) = X
