10 INPUT N
20 DIM A(N), B$(N)
30 A(N) = 5: B$(N) = "z"
40 PRINT A(N); B$(N)
50 PRINT A(N + 1)
