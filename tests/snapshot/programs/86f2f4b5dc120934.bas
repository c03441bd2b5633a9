S$ = "Hello, World"
PRINT USING "[&] [!] [\ \] [&]"; LEFT$(S$, 5); MID$(S$, 8); UCASE$(MID$(S$, 8, 3)); LCASE$(RIGHT$(S$, LEN(S$) - INSTR(S$, " ")))
PRINT "[" + MID$(S$, 0, 3) + "][" + MID$(S$, 20) + "][" + MID$(S$, 12, 5) + "][" + LEFT$(S$, 2.5) + "][" + RIGHT$(S$, 0) + "]"
PRINT INSTR(S$, ""); INSTR(20, S$, "o"); INSTR(6, S$, "o"); INSTR("", "a"); INSTR(0, S$, "H")
PRINT "[" + TRIM$("  a b  ") + "][" + LTRIM$("  x ") + "][" + RTRIM$(" y  ") + "]"
PRINT STRING$(3, "xyz") + STRING$(2, 65) + SPACE$(0) + CHR$(0) + "|" + CHR$(ASC("a") - 32)
PRINT LEN(STRING$(255, "-")); ASC(MID$(S$, 5)); LEN(STR$(123))
R$ = ""
FOR I = LEN(S$) TO 1 STEP -1
  R$ = R$ + MID$(S$, I, 1)
NEXT I
PRINT R$
' Caesar shift
C$ = ""
FOR I = 1 TO LEN(S$)
  CH$ = MID$(S$, I, 1)
  IF (CH$ >= "A") AND (CH$ <= "Z") THEN
    CH$ = CHR$((ASC(CH$) - 65 + 3) MOD 26 + 65)
  ELSEIF (CH$ >= "a") AND (CH$ <= "z") THEN
    CH$ = CHR$((ASC(CH$) - 97 + 3) MOD 26 + 97)
  END IF
  C$ = C$ + CH$
NEXT
PRINT C$
PRINT "" < "a"; "a" < "B"; "abc" < "abd"; "ab" > "a"; "" = ""
PRINT USING "##.## ###. _###.## .##"; 3.14159; 2.5; 3.5; -12.345; 0.125
PRINT USING "# "; 12; -3; 0.5
