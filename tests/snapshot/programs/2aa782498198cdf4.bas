10 A$ = CHR$(255): B$ = CHR$(1)
20 PRINT A$ > B$; A$ + B$ < A$; "" = ""; B$ < CHR$(128)
