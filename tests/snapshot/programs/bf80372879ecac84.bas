10 INPUT N
20 IF N > 0 THEN DIM A(N), B$(N, N), C(N, 2)
30 A(5) = 1: B$(10, 3) = "Q": C(10, 10) = 7: PRINT A(5); A(10); B$(10, 3); C(10, 10); C(0, 0)
