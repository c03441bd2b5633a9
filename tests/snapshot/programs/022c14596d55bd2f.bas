10 INPUT A$
20 B$ = LEFT$(A$, 200) + RIGHT$(A$, 55)
30 PRINT B$
40 PRINT LEN(B$); B$ = A$; B$ < A$ + ""
