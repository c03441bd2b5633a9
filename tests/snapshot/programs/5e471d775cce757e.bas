DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = NM(H2, H3) <> ABS(P1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(ERR + NM(H2, H3)) MOD 4 GOSUB 9000, 9000, 9000
H1 = ABS(1 \ (ABS(TOTAL) + 1)) MOD 11: NA(H1) = SGN(ABS(B) ^ .5)
RESTORE: FOR R1 = 0 TO 0: READ NA(R1): NEXT R1: NA(7) = NA(0)
WRITE ABS(-X)
IF SGN(TAN(NA(10))) THEN
  ON ABS(NOT C / (ABS(NA(7)) + 1)) MOD 3 GOTO 10000
  10000 WRITE TIME$, RND - TIMER
  ON ABS(ABS((NM(H2, H3))) ^ .5) MOD 4 GOSUB 9000, 9000, 9000
ELSEIF ATN((NM(H2, H3) * C) * (ABS(B))) THEN GOSUB 9000
END IF
D2 = 0
DO
  FOR I3 = 2 TO 2
    ON ABS(NM(H2, H3) - B) MOD 4 GOSUB 9000, 9000, 9000
    PRINT USING "& \  \ kg"; HEX$(B MOD 100000): GOSUB 9000
    D4 = 0
    DO UNTIL D4 >= 1 OR (-NM(H2, H3) * 0.2)
      PRINT USING "# _# \  \_!"; NA(10) * NM(H2, H3); LEFT$(ENVIRON$("HOME"), 12); C, STRING$(C MOD 5, ABS((N2)) MOD 256)
      IF SIN(-TOTAL ^ 3) THEN H4 = ABS(SGN(EXP(NA(6) MOD 40))) MOD 7: SA$(H4) = A$
      GOTO 10010
      10010 TOTAL = SGN(-TAN(F1(Y)))
      10020
      10030 H1 = ABS(N2) MOD 11: NA(H1) = (Y AND (-NM(H2, H3))) != N2 \ (ABS(NOT TOTAL) + 1)
      D4 = D4 + 1
    LOOP
  NEXT
  OPEN "w", #9, "gen1.txt"
  PRINT #9, "," + B$; F1(NM(H2, H3))
  WRITE #9, 6, B$ + B$
  WRITE #9, B, A$
  CLOSE #9
  OPEN "I", #9, "gen1.txt"
  WHILE NOT EOF(9)
    LINE INPUT #9, NAME$: NAME$ = LEFT$(NAME$, 20)
  WEND
  CLOSE 9
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  D2 = D2 + 1
LOOP UNTIL D2 >= 4 OR Y - (-TOTAL)
IF NM(ABS(ERR) MOD 4, H3) THEN
  FOR I5 = 0 TO 0 STEP 1
    PRINT 9;
    NAME$ = LEFT$(NAME$ + B$ + ("?zCAY#z)" + "_Z\"), 2)
    ON ABS(Y MOD (ABS(TOTAL) + 1)) MOD 4 GOSUB 9000, 9000, 9000
  NEXT I5
ENDIF
SWAP SA$(2), T$: PRINT -(X != FREEFILE);"\b.*"
FOR I6 = 6 TO 3 STEP (-1.5)
  WRITE TOTAL ^ 1 MOD 997, DATE$ + "", STR$(-N2): LET S$ = LEFT$(ENVIRON$(A), 9)
  S$ = S$
  TOTAL = C
  LONG$ = SPACE$(ABS(FIX(TOTAL)) MOD 256)
NEXT
A = 2.88888888
ON ABS(B - B) MOD 4 GOSUB 9000, 9000, 9000
INPUT "Value"; TOTAL, NAME$: B$ = LTRIM$(SA$(3))
D7 = 0
DO WHILE D7 < 2 AND (.4 AND C)
  FOR I8 = 3 TO 5
    ON ABS(SIND(C)) MOD 4 GOSUB 9000, 9000, 9000
  NEXT
  IF ATN(VAL(SA$(5))) THEN
    PRINT -X
    IF Y THEN SWAP NAME$, T$
  ELSEIF X = (-(TIMER > N2)) THEN
  ELSEIF INSTR(NM(H2, H3), "Z\y:2/0", T$) - NM(ABS(Y) MOD 4, H3) THEN
  END IF
  IF (-RND) MOD (ABS(TOTAL) + 1) THEN 01004
  01004 PRINT FIX(C); Y
  10050
  D7 = D7 + 1
LOOP
ON ABS((-FREEFILE) != 9) MOD 3 GOTO 1006.5
1006.5 H4 = ABS(461.51) MOD 7: SA$(H4) = LEFT$(ENVIRON$(-Y), 9)
PRINT "done"
END
9000 IF N2 THEN H4 = ABS(NM(H2, H3)) MOD 7: SA$(H4) = LEFT$(COMMAND$, 6)
  NA(7) = T$ <> TIME$ + B$
  IF (TAND(C MOD 90)) THEN
    FOR I9 = 3 TO 4
      RESTORE: READ B$, Y
      B = A MOD (ABS(X) + 1)
      PRINT USING ".##x=.## ! kg"; A; B >= NM(H2, H3); DATE$ + A$, ABS(B)
      H4 = ABS(826.88 ^ 3) MOD 7: SA$(H4) = LEFT$(LEFT$(ENVIRON$("HOME"), 12) + SA$(H4), 21)
    NEXT
    IF (.1) MOD (ABS(B) + 1) THEN
      H1 = ABS(SGN(N2 ^ 3)) MOD 11: NA(H1) = -((B OR (X)) < ABS(N2))
    ELSEIF -LEN(STRING$(2, "a")) THEN
    ELSEIF ((NOT LEFT$(LONG$, 21) < "") AND LOG(ABS(TIMER) + 1)) THEN
    END IF
    NA(8) = SGN(ABS(Y) ^ .5)
  ELSEIF -LOG(ABS(F1((Y))) + 1) THEN
    PRINT
    H2 = ABS((Y = .6)) MOD 4: H3 = 2: NM(H2, H3) = (C <> X) + ABS(6)
  ELSEIF SIN(EXP(FREEFILE MOD 40)) THEN SWAP A$, NAME$
    IF SIND(FREEFILE) THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      PRINT #FNO, LEFT$(ENVIRON$("HOME"), 12); RND(N2)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, B$, B$: B$ = LEFT$(B$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "O", #4, "gen3.txt"
      PRINT #4, SA$(1); -(X = X)
      CLOSE #4
      OPEN "I", #4, "gen3.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 4
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      LONG$ = ENVIRON$("NOVIKGEN2")
    ELSEIF (INSTR(B$, S$) MOD (ABS(ATN(TOTAL ^ 3)) + 1)) THEN
      WRITE
      PRINT USING "Total .## .##_!"; Y - (X)
    ELSEIF X THEN
    ELSE
      FNO = FREEFILE
      OPEN "O", #FNO, "gen4.txt"
      WRITE #FNO, FREEFILE, SPACE$(3. MOD 6)
      WRITE #FNO, INT(9), SA$(4) + SA$(H4)
      PRINT #FNO, SA$(H4) + DATE$; (A)
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
    ENDIF
    A = (FREEFILE + NA(ABS(5) MOD 11)) MOD 997
  ELSE
  END IF
  RETURN
