A$ = "AB"
PRINT LEFT$(A$ + "CD", 3) + "!"
