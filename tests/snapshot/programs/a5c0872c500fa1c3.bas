DO
A$ = A$ + "c"
PRINT LEN(A$)
LOOP UNTIL A$ + A$ = "cccc"
