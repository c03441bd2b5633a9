10 X = -1: A = 3: B = 2
20 IF X = -1 THEN PRINT "MINUS ONE"
30 PRINT A * -B; A - -B; A ^ -1; -A ^ 2; 2 * -A ^ 2; A + -(B + 1); A * -SQR(4)
40 PRINT 1E-03; 2.5E+10; 1E6; 1.5E3 * 2; 12E-1; 1E+2 - 1
50 IF A > -B THEN PRINT "GREATER"
60 PRINT A / -B * 4
