NULL$ = "a"
NUL = 1
