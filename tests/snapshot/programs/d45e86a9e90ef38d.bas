10 A=1:B=2:C=3:D=4:E=5:F=6:G=7:H=8:X=0.75
100 Y = (A*X^3 + B*X^2 + C*X + D) / (E*X^2 + F*X + G) - H*SIN(X)*COS(X)
110 PRINT Y
120 DIM S(10), P(10), Q(10): I = 2
130 S(I) = S(I-1) + P(I)*Q(I) - P(I-1)*Q(I+1) + S(I+1)/2
140 PRINT S(I)
