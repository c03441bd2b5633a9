DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ENVIRON "NOVIKGEN0=+003ACa"
PRINT SGN(N2) ; (-1) != TOTAL
PRINT 870 * B
OPEN "w", #5, "gen1.txt"
PRINT #5, CHR$(ABS(-263.81) MOD 256); (-C) != (A)
CLOSE #5
OPEN "I", #5, "gen1.txt"
WHILE NOT EOF(5)
  LINE INPUT #5, S$: S$ = LEFT$(S$, 20)
WEND
CLOSE 5
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
ON ABS(Y) MOD 4 GOSUB 9100, 9100, 9100
ON ABS(SQR(ABS(Y))) MOD 4 GOSUB 9100, 9000, 9000
S$ = NAME$
ENVIRON "NOVIKGEN1="
IF NM(ABS(3.46) MOD 4, H3) THEN
  RESTORE: READ A, NAME$, Y, B
  SWAP SA$(H4), T$: PRINT USING ".##x=##.## !_!"; TOTAL, B, TIME$ + NAME$, ABS(B)
ELSEIF (LEFT$(ENVIRON$((ERR)), 9) = LEFT$(ENVIRON$(A), 9)) THEN NAME$ = HEX$((NOT N2) MOD 100000)
  ON ABS(ABS((B))) MOD 4 GOSUB 9000, 9100, 9000
  IF ABS(NA(2)) THEN
    W3 = 0
    WHILE W3 < 2 AND B - B
      PRINT
      W3 = W3 + 1
    WEND
    IF -NA(6) THEN
      ON ABS(-RND) MOD 4 GOSUB 9100, 9100, 9000
      LINE INPUT T$: T$ = LEFT$(T$, 9)
      ON ABS(8 + A) MOD 4 GOSUB 9000, 9100, 9100
    END IF
  ELSEIF (NOT TOTAL) / (ABS(TOTAL) + 1) * (-SGN(B)) THEN
    FOR I4 = 2 TO 2
      ON ABS(-SGN(X)) MOD 4 GOSUB 9000, 9100, 9000
      ON ABS((-6) MOD (ABS(B) + 1)) MOD 4 GOSUB 9100, 9100, 9000
      IF ABS((NA(2))) ^ .5 THEN WRITE
      H2 = ABS(INSTR(FREEFILE, LONG$, "6/_bZYc,")) MOD 4: H3 = 1: NM(H2, H3) = A - C AND VAL(STR$(Y))
      NA(I4) = I4
    NEXT I4
  ELSE
    W5 = 0
    WHILE W5 < 2
      OPEN "o", #9, "gen2.txt"
      WRITE #9, (-7.30) + C, "04YYY"
      PRINT #9, SA$(H4); ABS(.8) ^ .5
      PRINT #9, MID$("", 425); (-A) - 8.84
      CLOSE #9
      OPEN "I", #9, "gen2.txt"
      INPUT #9, B$, A$: B$ = LEFT$(B$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 9
      KILL "gen2.txt"
      REM "+a85z"
      OPEN "O", #1, "gen3.txt"
      WRITE #1, TAND(N2 MOD 90), SA$(3)
      CLOSE #1
      OPEN "A", 1, "gen3.txt": PRINT #1, LOF(1): CLOSE
      OPEN "I", #1, "gen3.txt"
      INPUT #1, B$, T$: B$ = LEFT$(B$, 20): T$ = RIGHT$(T$, 3)
      CLOSE 1
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      W5 = W5 + 1
    WEND
  ENDIF
END IF
PRINT "done"
END
9000 PRINT A$ + (B$ + B$)
  RETURN
9100 IF RND(0) THEN PRINT .1;STRING$(ABS(RND(0)) MOD 7, NAME$) + SPACE$(4 MOD 6)
  FOR I6 = 0 TO 4 STEP .75
    IF (-X) = (NA(7)) THEN H1 = ABS(-NA(ABS(-995.) MOD 11)) MOD 11: NA(H1) = -((N2 OR C) + (NOT NM(H2, H3)) / (ABS(B) + 1)): PRINT USING "###|###|!"; NM(H2, H3) - RND
    PRINT NM(H2, H3);2;(SGN(VAL(B$)));
  NEXT I6
  LONG$ = STRING$(255, "L")
  RETURN
