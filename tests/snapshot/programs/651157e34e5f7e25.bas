INPUT A$
B$ = LEFT$(A$, 254) + CHR$(255)
C$ = LEFT$(A$, 254) + CHR$(1)
PRINT B$ > C$; C$ < B$; A$ = A$; "" < A$; B$ = C$
