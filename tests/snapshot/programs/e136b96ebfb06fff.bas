10 DIM A(5), B$(5)
20 FOR I = 0 TO 5: A(I) = I: B$(I) = CHR$(65 + I): NEXT I
30 FOR K = 1 TO 4: P = RND * 5: Q = RND * 5: SWAP A(P), A(Q): P = RND * 5: SWAP B$(P), B$(5): NEXT K
40 FOR I = 0 TO 5: PRINT A(I); B$(I);: NEXT I
50 PRINT RND
