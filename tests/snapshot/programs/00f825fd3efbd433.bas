A$ = "50%"
PRINT A$; "%d%s"
