10 REM SCALARS AND ARRAYS OF THE SAME NAME
20 DIM A(5), A$(3), I(4)
30 A = 2.5: A$ = "PLAIN"
40 FOR I = 0 TO 4: I(I) = I * I: A(I) = A * I: NEXT I
50 FOR I = 1 TO 3: A$(I) = A$ + STR$(I): NEXT I
60 DEF FNS(A) = A * A + A(1)
70 PRINT A; A$; I; I(4); A(4)
80 PRINT A$(1); A$(3); LEN(A$(2))
90 PRINT FNS(3); FNS(I(2))
100 X = 1: X(X) = X + 1: X(X(X)) = 7: PRINT X; X(1); X(2)
110 END
