A$ = "ab": B$ = "cd": C$ = "bc": D$ = "xy"
PRINT INSTR(A$ + B$, C$ + ""); INSTR(A$ + B$ + D$, B$ + D$); INSTR(2, D$ + A$ + B$, "a" + "b")
PRINT LEFT$(A$ + B$, 3) + RIGHT$(C$ + D$, 2) + MID$(D$ + A$, 2, 2)
PRINT A$ + B$; C$ + D$, UCASE$(A$ + D$)
X$ = LEFT$(A$ + B$, 1) + LEFT$(C$ + D$, 1) + LEFT$(D$ + A$, 1)
PRINT X$
IF (A$ + B$ = "abcd") AND (C$ + D$ > A$ + B$) THEN PRINT "yes"
PRINT LEN(A$ + B$) + LEN(C$ + D$ + D$); ASC(D$ + A$) - ASC(A$ + D$)
PRINT VAL("1" + "2") + VAL("3" + "4"); STR$(VAL(STR$(5) + "5") * 2) + STR$(2)
WRITE A$ + B$, C$ + D$, LEN(A$ + C$)
PRINT USING "& & &"; A$ + B$; C$ + D$; LCASE$(UCASE$(A$ + B$) + "Q")
Y$ = A$ + B$: Y$ = Y$ + Y$: Y$ = Y$ + "!" + Y$
PRINT Y$; LEN(Y$)
DIM W$(5)
FOR I = 1 TO 5
  W$(I) = W$(I - 1) + CHR$(64 + I)
NEXT I
PRINT W$(5); W$(3) + W$(2) = "ABCAB"; W$(4) > W$(3) + "Z"
