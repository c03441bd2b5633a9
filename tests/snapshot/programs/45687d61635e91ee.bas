DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF ABS(C) THEN
  OPEN "O", #6, "gen1.txt"
  PRINT #6, TIME$ + NAME$; S$ >= B$
  CLOSE #6
  OPEN "I", #6, "gen1.txt"
  INPUT #6, NAME$, T$: NAME$ = LEFT$(NAME$, 20): T$ = RIGHT$(T$, 3)
  CLOSE 6
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
ELSE IF NOT (-CINT(X)) THEN PRINT MID$(S$, .6, 7); NOT Y != NM(H2, H3);; STR$(NA(4))
  OPEN "o", #4, "gen2.txt"
  WRITE #4, SA$(2) >= LEFT$(LONG$, 94), LEFT$(ENVIRON$("HOME"), 12)
  CLOSE #4
  OPEN "A", 4, "gen2.txt": PRINT #4, LOF(4): CLOSE
  OPEN "I", #4, "gen2.txt"
  WHILE NOT EOF(4)
    LINE INPUT #4, T$: T$ = LEFT$(T$, 20)
  WEND
  CLOSE 4
  ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
END IF
NA(1) = (4.)
T$ = STRING$(TOTAL MOD 5, ABS(NA(10)) MOD 256) + SPACE$(RND MOD 6)
ENVIRON "NOVIKGEN0=y16,7%"
IF ABS(ERR) ^ .5 THEN
  PRINT LEFT$(ENVIRON$(X), 9) ; 6 >= B
  IF Y THEN BEEP
ELSEIF NA(ABS(SA$(5) < B$) MOD 11) THEN
  FOR I2 = 1 TO 5
    W3 = 0
    WHILE W3 < 2 AND N2 = Y
      FNO = FREEFILE
      OPEN "w", #FNO, "gen3.txt"
      WRITE #FNO, 1.9 \ (ABS(TOTAL) + 1), LCASE$(SA$(H4))
      PRINT #FNO, SA$(H4) + TIME$; (NOT (-.8)) != NA(7)
      PRINT #FNO, CHR$(ABS(X) MOD 256); (INSTR("bZc,", A$))
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "O", #9, "gen4.txt"
      PRINT #9, LONG$; "+Ac5(" <> SA$(H4)
      PRINT #9, SA$(H4) + A$; SGN(VAL(SA$(2)))
      CLOSE #9
      OPEN "I", #9, "gen4.txt"
      INPUT #9, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 9
      KILL "gen4.txt"
      W3 = W3 + 1
    WEND
  NEXT I2
ELSEIF SGN(TOTAL) THEN PRINT 9 - A, SA$(2); -A,
  IF NM(H2, H3) THEN ' block
    IF 927.69 THEN RESTORE: READ NAME$, B
    ON ABS(NM(H2, H3)) MOD 4 GOSUB 9100, 9000, 9000
  ELSEIF INSTR((NOT RND(0) + Y), B$, SA$(1)) THEN
  ENDIF
END IF
PRINT
N2 = (NOT NA(0) >= ("" >= LEFT$(LONG$, 27)))
FOR I4 = 3 TO 3
  ON ABS(-SGN(VAL(SA$(6)))) MOD 4 GOSUB 9100, 9100, 9100
  FNO = FREEFILE
  OPEN "w", #FNO, "gen5.txt"
  WRITE #FNO, NA(0) * (-B), S$ + TIME$
  WRITE #FNO, B, RIGHT$("%!", 7)
  WRITE #FNO, -.4, STRING$(2, "z")
  CLOSE #FNO
  OPEN "I", #FNO, "gen5.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
  WEND
  CLOSE FNO
  KILL "gen5.txt"
  RESTORE: READ NAME$, X
  ON ABS((NOT TOTAL)) MOD 4 GOSUB 9100, 9100, 9100
NEXT
ON ABS(B) MOD 4 GOSUB 9100, 9100, 9200
NA(7) = 569.: Y = 6.91 ^ 3: LONG$ = STR$(RND) + MID$(A$, B, B)
ON ABS((NOT 384.) ^ 1) MOD 4 GOSUB 9000, 9100, 9200
ON ABS(3) MOD 4 GOSUB 9200, 9100, 9200
B = B
D5 = 0
DO
  IF N2 THEN H1 = ABS(N2 < NM(H2, H3)) MOD 11: NA(H1) = TAND((A < NM(H2, H3)) MOD 90): GOSUB 9100: H1 = ABS(NM(H2, H3)) MOD 11: NA(H1) = RND(NM(H2, H3) + X)
  FOR I6 = 5 TO 1 STEP -.5
    IF Y THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen6.txt"
      PRINT #FNO, LEFT$(COMMAND$, 6); .3
      WRITE #FNO, -A MOD (ABS(NA(6)) + 1), SA$(H4)
      CLOSE #FNO
      OPEN "A", FNO, "gen6.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen6.txt"
      INPUT #FNO, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      KILL "gen6.txt"
      ON ABS(4 + NM(H2, H3)) MOD 4 GOSUB 9100, 9100, 9000
      OPEN "o", #7, "gen7.txt"
      PRINT #7, DATE$ + SA$(H4); Y * NA(8)
      CLOSE #7
      OPEN "I", #7, "gen7.txt"
      INPUT #7, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 7
      ERR = 0: NAME "gen7.txt" AS "moved.txt": KILL "moved.txt"
    ELSE PRINT USING "Total \\x=####. kg"; RIGHT$(NAME$, C)
      GOTO 10000
      10000
      10010
    END IF
    ON ABS(B = TOTAL) MOD 4 GOSUB 9100, 9100, 9000
    NA(I6) = I6
  NEXT I6
  D5 = D5 + 1
LOOP UNTIL D5 >= 1 OR TOTAL - RND(0)
PRINT "done"
END
9000 WRITE SA$(4); "/"
  ON ABS(X != (-N2)) MOD 4 GOSUB 9200, 9100, 9100
  RETURN
9100 RESTORE: READ B
  RETURN
9200 RANDOMIZE INSTR(B$, T$)
  N2 = SGN(ASC(LEFT$(LONG$, 130) + "x"))
  IF ABS(B) ^ .5 THEN PRINT USING "Total \\ _# \\ kg"; NAME$ + "\*:("; LONG$ + ""; LEFT$(COMMAND$, 6);: SWAP T$, A$
  PRINT SA$(H4) + SA$(4) + ",BX0*\",
  RETURN
