DIM A(3)
H = 10 ^ 300: Z = 0: T = 1 / H / 10 ^ 20
N = H * H - H * H
INPUT C
IF C = 1 THEN X = -0.5
IF C = 2 THEN X = -0.5000001
IF C = 3 THEN X = 3.4999999
IF C = 4 THEN X = 3.5
IF C = 5 THEN X = -Z
IF C = 6 THEN X = T
IF C = 7 THEN X = -T
IF C = 8 THEN X = N
IF C = 9 THEN X = -N
IF C = 10 THEN X = H * H
IF C = 11 THEN X = -H * H
IF C = 12 THEN X = -H
IF C = 13 THEN X = 2 ^ 31
IF C = 14 THEN X = 2 ^ 64
A(X) = 7
PRINT A(0); A(3)
