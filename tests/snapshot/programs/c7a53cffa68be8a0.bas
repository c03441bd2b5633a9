ENVIRON "NOVIK_T4=1"
X$ = "a" + "b"
PRINT X$
