A$ = "hello"
E$ = ""
PRINT ASC("A")
PRINT ASC(A$)
PRINT LEN("")
PRINT LEN(A$)
PRINT "[" + CHR$(65) + "]"
PRINT "[" + LEFT$(A$, 2) + "]"
PRINT "[" + LEFT$(A$, 0) + "]"
PRINT "[" + LEFT$(A$, -1) + "]"
PRINT "[" + LEFT$(A$, 99) + "]"
PRINT "[" + LEFT$(E$, 1) + "]"
PRINT "[" + LEFT$(A$, LEN(A$) - 1) + "]"
PRINT "[" + MID$(A$, 2, 3) + "]"
PRINT "[" + MID$(A$, 2) + "]"
PRINT "[" + MID$(A$, 9) + "]"
PRINT "[" + MID$(A$, 0, 2) + "]"
PRINT "[" + MID$(A$, 5, 10) + "]"
PRINT "[" + MID$(A$, 2, -1) + "]"
PRINT "[" + MID$(A$, INSTR(A$, "l"), 1) + "]"
PRINT "[" + RIGHT$(A$, 3) + "]"
PRINT "[" + RIGHT$(A$, 10) + "]"
PRINT "[" + RIGHT$(A$, 0) + "]"
PRINT "[" + SPACE$(3) + "]"
PRINT "[" + SPACE$(0) + "]"
PRINT "[" + SPACE$(-2) + "]"
PRINT "[" + LTRIM$("  a  ") + "]"
PRINT "[" + RTRIM$("  a  ") + "]"
PRINT "[" + TRIM$("  a  ") + "]"
PRINT "[" + TRIM$(E$) + "]"
PRINT "[" + LCASE$("AbC") + "]"
PRINT "[" + UCASE$(A$) + "]"
PRINT "[" + STRING$(3, "*") + "]"
PRINT "[" + STRING$(2, 65) + "]"
PRINT "[" + STRING$(0, "*") + "]"
PRINT "[" + STRING$(2, A$) + "]"
PRINT "[" + STRING$(2, E$) + "]"
PRINT INSTR(A$, "l")
PRINT INSTR(4, A$, "l")
PRINT INSTR(A$, "z")
PRINT INSTR(A$, E$)
PRINT INSTR(9, A$, "l")
PRINT INSTR(E$, E$)
PRINT INSTR(0, A$, "h")
