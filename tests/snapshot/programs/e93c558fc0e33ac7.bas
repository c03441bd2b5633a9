A$ = "NOVIK_T2=" + "first"
ENVIRON A$
B$ = "x" + "y"
ENVIRON "NOVIK_T3=" + B$
PRINT ENVIRON$("NOVIK_T2"); "/"; ENVIRON$("NOVIK_T3")
