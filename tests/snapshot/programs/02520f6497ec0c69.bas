READ A, B$, C, D$
PRINT A; "["; B$; "]"; C; "["; D$; "]"
READ E$, F$, G$
PRINT E$; "|"; F$; "|"; G$
RESTORE
READ X, Y$
PRINT X; Y$
DIM Q(3)
FOR I = 1 TO 2
READ Q(I)
NEXT I
PRINT Q(1) + Q(2)
DATA 1, "two, three", 4.5,
DATA "a:b", it's, \x"y
