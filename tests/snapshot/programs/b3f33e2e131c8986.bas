DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT S$; N2 <= 5.: H2 = ABS(ABS(TOTAL) ^ .5) MOD 4: H3 = 4: NM(H2, H3) = ASC(NAME$ + "x") - ((NOT NM(H2, H3)) - (-.4)): LONG$ = ENVIRON$("NOVIKGEN0")
H2 = ABS(DOW(21, 11, 1999)) MOD 4: H3 = 0: NM(H2, H3) = ABS(6)
FOR I1 = 0 TO 1
  NAME$ = LEFT$(ENVIRON$("HOME"), 12)
  H2 = ABS(SQR(ABS(2))) MOD 4: H3 = 4: NM(H2, H3) = NA(3)
  NA(I1) = I1
NEXT I1
OPEN "O", #8, "gen1.txt"
PRINT #8, TRIM$(";2/:4"); NA(5) - TOTAL
CLOSE #8
OPEN "I", #8, "gen1.txt"
WHILE NOT EOF(8)
  LINE INPUT #8, T$: T$ = LEFT$(T$, 20)
WEND
CLOSE 8
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
SWAP SA$(H4), T$
IF RND(6.3) THEN ' block
  D2 = 0
  DO UNTIL D2 >= 1 OR (NM(H2, H3) * C)
    PRINT ABS(NOT B) ^ .5;; NAME$: PRINT SA$(0) + ("bb_13- " + SA$(3)), NA(ABS(TOTAL) MOD 11)
    W3 = 0
    WHILE W3 < 3
      SWAP SA$(H4), S$
      A = 0.22222222
      PRINT: ' a comment: PRINT T$, SA$(2) < A$: A = ABS(N2 \ (ABS(NOT B) + 1)) ^ .5 MOD 997
      W3 = W3 + 1
    WEND
    D2 = D2 + 1
  LOOP
ELSEIF (2) \ (ABS(TAND(RND(0) MOD 90)) + 1) THEN
  LINE INPUT B$: B$ = LEFT$(B$, 9)
  H1 = ABS(SGN(N2)) MOD 11: NA(H1) = TAND((-ERR) * RND(0) MOD 90): RANDOMIZE EXP(N2 MOD 40) MOD 997
END IF
PRINT;
IF NM(ABS(NM(H2, H3)) MOD 4, H3) THEN
  IF Y THEN H2 = ABS(NA(9)) MOD 4: H3 = 3: NM(H2, H3) = ATN(ABS(B))
  OPEN "O", #9, "gen2.txt"
  WRITE #9, NM(H2, H3) - (-A), CHR$(ABS(6) MOD 256)
  CLOSE #9
  OPEN "I", #9, "gen2.txt"
  INPUT #9, NAME$, S$: NAME$ = LEFT$(NAME$, 20): S$ = RIGHT$(S$, 3)
  CLOSE 9
  ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
  LONG$ = LEFT$(ENVIRON$(TOTAL), 9)
ELSEIF LOG10(ABS((SQR(ABS(0)))) + 1) THEN PRINT -(NA(9)) \ (ABS(Y) + 1), NA(9) / (ABS(-C) + 1)
  H2 = ABS(N2 OR N2) MOD 4: H3 = 2: NM(H2, H3) = B * .7 \ (ABS(6.) + 1)
END IF
IF SGN(VAL("6Z")) THEN
  PRINT USING "### ##.## kg"; TOTAL
  LONG$ = SA$(H4)
  GOTO 10000
  10000
ENDIF
FNO = FREEFILE
OPEN "w", #FNO, "gen3.txt"
PRINT #FNO, "__55-*%" + A$; SGN(VAL(NAME$))
CLOSE #FNO
OPEN "A", FNO, "gen3.txt": PRINT #FNO, LOF(FNO): CLOSE
OPEN "I", #FNO, "gen3.txt"
INPUT #FNO, A$, S$: A$ = LEFT$(A$, 20): S$ = RIGHT$(S$, 3)
CLOSE FNO
ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
PRINT: ' a comment
BEEP
IF -(N2 <> A) THEN A$ = LEFT$(RIGHT$(SA$(3), TOTAL) + CHR$(ABS(RND) MOD 256), 38)
PRINT (9.13) MOD (ABS((B)) + 1), VAL(STR$(C))
NA(6) = Y
PRINT "done"
END
