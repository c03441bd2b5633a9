DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF SQR(ABS(NM(H2, H3))) THEN
  IF (-B) * B THEN
    IF -(A = B) THEN
      IF ABS(NA(1)) ^ .5 THEN REM "6": PRINT -("" = SA$(2)), STRING$(2, "z"); LEFT$(ENVIRON$(B), 9)
      RANDOMIZE ATN(TAN(-TOTAL))
    ELSEIF (-(7 >= 298.82)) MOD (ABS(454 - C) + 1) THEN
      SWAP NA(H1), B
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      WRITE #FNO, RND, TIME$ + SA$(H4)
      WRITE #FNO, NA(10) MOD (ABS(-6.61) + 1), ""
      PRINT #FNO, SA$(H4) + SA$(H4); A / (ABS(N2) + 1)
      CLOSE #FNO
      OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      KILL "gen1.txt"
    END IF
    ON ABS(FIX(Y)) MOD 4 GOTO 10000, 10010
    10000 A$ = LEFT$(ENVIRON$(NA(2)), 9)
    10010 PRINT USING "\\|.## & kg"; SPACE$((NOT Y) MOD 6); 1 - TOTAL, SA$(H4) + SA$(6)
  ELSEIF TAN(.6) MOD 997 THEN
  ELSEIF NA(ABS(ATN(VAL(SA$(H4)))) MOD 11) THEN
    REM ""
    IF ABS(TOTAL) ^ .5 THEN H2 = ABS(SGN((EXP((NOT B) MOD 40)))) MOD 4: H3 = 3: NM(H2, H3) = SIN((A AND .7) + NM(H2, H3))
  ENDIF
  PRINT (NOT ABS(-NA(2)))
  IF ABS(TOTAL) ^ .5 THEN PRINT
ENDIF
IF ATN(-(-NA(9)) ^ 2) THEN H4 = ABS(ATN(A ^ 3)) MOD 7: SA$(H4) = STR$(-.1)
N2 = B: NAME$ = RIGHT$(LEFT$(A$, 100.36), FREEFILE)
H1 = ABS(INSTR(NAME$, T$)) MOD 11: NA(H1) = RND(NOT CINT(NA(8)))
W1 = 0
WHILE W1 < 4 AND NM(H2, H3) * (-NA(0))
  FOR I2 = 0 TO 1
    FOR J3 = 1 TO 1
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      WRITE #FNO, NA(ABS(TOTAL) MOD 11), SA$(H4)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, B$, B$: B$ = LEFT$(B$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      KILL "gen2.txt"
  NEXT J3, I2
  C = TOTAL: X = (NOT RND) ^ 1: IF DOW(23, 3, 9999) THEN A = 2.33333333
  W1 = W1 + 1
WEND
PRINT: ' a comment: LONG$ = SPACE$(ABS(NA(8)) MOD 256)
A$ = RIGHT$(S$, C)
H2 = ABS(-6 / (ABS(ERR) + 1)) MOD 4: H3 = 3: NM(H2, H3) = 6.44
INPUT "Value"; X, T$: IF B + (-TOTAL) THEN PRINT "" ; SIN(X ^ 2)
LONG$ = B$ + "Z-/ 3+y" + NAME$: H4 = ABS(NM(H2, H3)) MOD 7: SA$(H4) = LEFT$(ENVIRON$(Y), 9)
FOR I4 = 3 TO 5
  BEEP: RANDOMIZE 2.12
  NA(7) = LEFT$(COMMAND$, 6) >= MID$("", 707.)
NEXT I4
H1 = ABS(NOT A / (ABS(NOT Y) + 1)) MOD 11: NA(H1) = ATN((EXP((NA(3) <= (-280)) MOD 40)))
IF NA(8) THEN ' block
  H2 = ABS(NA(10) != 3) MOD 4: H3 = 3: NM(H2, H3) = INSTR(TIMER, S$, T$) \ (ABS(TIMER) + 1)
  A = 4.66666666
  RANDOMIZE A
ELSEIF SGN((A)) - 8 THEN LONG$ = LEFT$(ENVIRON$(B), 9)
  IF N2 + FREEFILE THEN RANDOMIZE SGN(EXP(9.48 MOD 40))
  FOR I5 = 4 TO 1 STEP (-1.5)
    A = 7.22222222: WRITE TIMER, (-A) + NA(5)
    IF NM(H2, H3) THEN PRINT: ' a comment: TOTAL = B
    FOR I6 = 3 TO 1 STEP (-1.5)
      FOR J7 = 1 TO 1
        OPEN "w", #4, "gen3.txt"
        PRINT #4, LONG$; -A / (ABS(0) + 1)
        PRINT #4, SA$(H4) + "B3Z41"; Y \ (ABS(RND) + 1)
        WRITE #4, SIN(NM(H2, H3) ^ 3), NAME$ + B$
        CLOSE #4
        OPEN "A", 4, "gen3.txt": PRINT #4, LOF(4): CLOSE
        OPEN "I", #4, "gen3.txt"
        WHILE NOT EOF(4)
          LINE INPUT #4, A$: A$ = LEFT$(A$, 20)
        WEND
        CLOSE 4
        KILL "gen3.txt"
    NEXT J7, I6
  NEXT
ELSEIF -ABS(SQR(ABS(NA(4)))) THEN
  PRINT USING "# ##.## _# ### kg"; NM(ABS(NM(H2, H3)) MOD 4, H3); N2 \ (ABS(5) + 1)
END IF
PRINT "done"
END
