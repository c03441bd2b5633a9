A$ = "B"
PRINT A$ < "C"; "a" > A$; A$ = "B"
