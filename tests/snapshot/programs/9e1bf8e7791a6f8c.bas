DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF "" = SA$(H4) THEN PRINT TOTAL: LONG$ = SA$(4)
FOR I1 = 3 TO 1 STEP -1
  FOR J2 = 1 TO 2
    FNO = FREEFILE
    OPEN "O", #FNO, "gen1.txt"
    PRINT #FNO, SA$(6); NM(H2, H3)
    CLOSE #FNO
    OPEN "I", #FNO, "gen1.txt"
    INPUT #FNO, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
    CLOSE FNO
    KILL "gen1.txt"
NEXT J2, I1
D3 = 0
DO UNTIL D3 >= 2 OR .2 > 77.
  FOR I4 = 3 TO 3
    PRINT USING "Total ### \  \ kg"; NA(7) >= NM(H2, H3); MID$(DATE$, N2, NM(H2, H3));
    B = SGN(TAN(SIN(NA(9) ^ 3))): IF B THEN PRINT USING "\  \_!"; T$ + SA$(2)
    WRITE NA(3): RANDOMIZE SGN(B ^ 2)
    FOR I5 = 1 TO 3
      PRINT USING "!|####. _# \  \ kg"; SA$(H4); VAL(STR$(NA(3))), SPACE$(C MOD 6): IF SGN(-776.63) THEN WRITE ABS(A), NOT ABS(-C)
      Y = ASC("Y251;03_" + "x") / (ABS(.3) + 1)
    NEXT I5
    NA(I4) = I4
  NEXT
  IF S$ < A$ THEN RANDOMIZE SQR(ABS(X))
  W6 = 0
  WHILE W6 < 2 AND ATN(A)
    W7 = 0
    WHILE W7 < 1 AND (NOT TOTAL)
      IF X + TOTAL THEN C = ABS(A): H1 = ABS(ATN(EXP((-RND(0)) MOD 40))) MOD 11: NA(H1) = A
      X = (NOT RND(NA(8)) * (NOT NM(H2, H3)))
      W7 = W7 + 1
    WEND
    W6 = W6 + 1
  WEND
  D3 = D3 + 1
LOOP
IF 0. THEN PRINT USING "Total ####."; NOT LEN(B$), ABS(.4) ^ .5; (-RND) + N2, (B) <> (B)
PRINT USING "Total ##.##"; NM(ABS(NOT C) MOD 4, H3), ABS(NA(8)) ^ .5
RESTORE: READ C, T$, T$, A$: IF NA(ABS(C) MOD 11) THEN H1 = ABS(Y) MOD 11: NA(H1) = SGN((-ABS(X)) ^ 1)
IF -(B$ >= S$) THEN RESTORE: READ S$, Y
FOR I8 = 2 TO 5
  H4 = ABS(N2) MOD 7: SA$(H4) = STRING$(ABS(-NM(H2, H3)) MOD 7, "#9,?B1CC")
  NA(10) = TOTAL
  PRINT "" + B$ + (T$ + "/"); X + B;STRING$(Y MOD 5, ABS(NA(7)) MOD 256) + TIME$
NEXT
IF (-5) ^ 3 THEN PRINT USING "##.##|### kg"; NA(ABS(-9.58) MOD 11), N2 MOD (ABS(NM(H2, H3)) + 1), "?." < "4"
LONG$ = SA$(2)
PRINT "done"
END
