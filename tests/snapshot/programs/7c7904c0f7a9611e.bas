A = 10: B = 3: C = 2
PRINT A - B - C; A / B / C; 2 ^ 3 ^ 2; -2 ^ 2
PRINT A \ B * C; A MOD B * C; A - B MOD C; 17 \ 5 \ 2
PRINT -7 \ 2; -7 MOD 3; 7.5 \ 2; 6.5 MOD 4; (-A) MOD B
PRINT A > B AND B > C; A < B OR C < B; NOT A = B; NOT (A > B)
PRINT A < B = C < B; A > B = C > B; 1 + (A = 10) * 5
PRINT 3 + 4 * 2 ^ 2 / 8 - 1; (3 + 4) * 2; A * (-B); 2 ^ (-1)
PRINT INT(-2.5); FIX(-2.5); CINT(-2.5); CINT(-3.5); INT(2.999); CINT(-0.4)
PRINT ABS(B - A) + SGN(B - A) * 2; SGN(0); SQR(A * A - 36)
X = 5: Y = X = 5: Z = X <> 5
PRINT X; Y; Z; X >= 5 AND X <= 5
PRINT 1 OR 0 AND 0; (1 OR 0) AND 0; NOT 0 + 1; NOT 1 - 1
