DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ENVIRON "NOVIKGEN0=?6)0 Y8x"
IF -TAND(6 MOD 90) THEN
  SWAP X, C
  LET C = INT(RND <= A)
  H2 = ABS(N2 MOD (ABS(NA(1)) + 1)) MOD 4: H3 = 2: NM(H2, H3) = (572.27 <= .4) + (NOT INSTR(3., LONG$, S$)): INPUT "Value"; Y, NAME$
ELSEIF (-C) \ (ABS(1 MOD (ABS(7.95) + 1)) + 1) THEN
  IF SQR(ABS((TOTAL))) THEN TOTAL = ATN(VAL(LEFT$(ENVIRON$(A), 9)))
  IF ATN(C ^ 2) THEN
    PRINT;
    IF X OR RND THEN PRINT
  ELSEIF ABS(NM(H2, H3)) + ABS(3) THEN PRINT USING "Total .##x=### kg"; -.9
    IF NOT DOW(25, 3, 9999) THEN ' block
      NA(10) = ATN(TAN(ERR)) / (ABS(NM(H2, H3) - TOTAL) + 1): IF ABS(RND(0)) THEN PRINT: PRINT: WRITE LEFT$(COMMAND$, 6); SA$(1) + SA$(H4): BEEP
    ELSEIF LOG10(ABS(B) + 1) THEN
    ELSE WRITE ABS(-6.) ^ .5, ",7Z"
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      WRITE #FNO, A OR 0.75, STRING$(ABS(ERR) MOD 7, "z\xy:;Z0")
      CLOSE #FNO
      OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      KILL "gen1.txt"
    ENDIF
  ELSEIF 3 - SGN(Y ^ 2) THEN
    B = DOW(8, 2, ABS(FREEFILE) MOD 500 + 1800) MOD (ABS(-ABS(A)) + 1)
    PRINT: ' a comment: PRINT -A;; "4#\-" + A$ + (NAME$ + SA$(0))
  ELSE
    IF (4) THEN H4 = ABS((-NM(H2, H3)) + A) MOD 7: SA$(H4) = LEFT$(COMMAND$, 6)
  END IF
END IF
FOR I2 = 1 TO 5
  PRINT USING "Total .##x=!|### kg"; X \ (ABS(B) + 1), LCASE$(NAME$);
NEXT
PRINT SA$(0) + ")6x"
FOR I3 = 0 TO 3
  PRINT
  ON ABS(NA(3) <= X) MOD 5 GOTO 10000, 10010, 10020
  10000
  10010 LONG$ = ENVIRON$("NOVIKGEN1")
  10020 H4 = ABS(B$ = A$) MOD 7: SA$(H4) = LEFT$(B$ + LEFT$(COMMAND$, 6), 16)
NEXT I3
FOR I4 = 1 TO 4
  PRINT: ' a comment
  D5 = 0
  DO WHILE D5 < 4 AND N2
    PRINT "X33"
    D5 = D5 + 1
  LOOP
  H2 = ABS(NM(ABS((FREEFILE)) MOD 4, H3)) MOD 4: H3 = 2: NM(H2, H3) = NA(4): LONG$ = ENVIRON$("NOVIKGEN1")
  ON ABS(2.86 * 7) MOD 4 GOTO 10030, 01004
  10030 REM "/-"
  01004
NEXT
OPEN "O", #6, "gen2.txt"
PRINT #6, A$; SIND(NM(H2, H3))
WRITE #6, NM(H2, H3), A$
CLOSE #6
OPEN "I", #6, "gen2.txt"
INPUT #6, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
CLOSE 6
ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
FOR I6 = 3 TO 6 STEP 2
  FOR J7 = 1 TO 2
    FNO = FREEFILE
    OPEN "o", #FNO, "gen3.txt"
    WRITE #FNO, 1, "#y*.;)("
    WRITE #FNO, LEN(""), LEFT$(COMMAND$, 6)
    CLOSE #FNO
    OPEN "I", #FNO, "gen3.txt"
    INPUT #FNO, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
    CLOSE FNO
    KILL "gen3.txt"
    WRITE
    IF SGN(C ^ 2) THEN PRINT NA(6),
NEXT J7, I6
H1 = ABS(-(X OR B)) MOD 11: NA(H1) = .3
IF A THEN
  FNO = FREEFILE
  OPEN "o", #FNO, "gen4.txt"
  WRITE #FNO, -NA(4), B$
  WRITE #FNO, NM(H2, H3), SA$(H4) + B$
  CLOSE #FNO
  OPEN "I", #FNO, "gen4.txt"
  INPUT #FNO, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
  FOR I8 = 2 TO 0 STEP (-1.5)
    FOR J9 = 1 TO 2
      B = ATN(ABS((NA(7))) + (C OR Y))
      ON ABS(NM(H2, H3) != RND) MOD 3 GOTO 10050
      PRINT USING "Total \  \"; S$; RIGHT$(B$, TOTAL): IF SIN((-A) ^ 1) THEN TOTAL = 4.59
      10050
  NEXT J9, I8
END IF
H1 = ABS(-ABS(FREEFILE)) MOD 11: NA(H1) = TAND(NM(H2, H3) MOD 90) * (-LOG10(ABS(-NA(10)) + 1)): PRINT USING "##.##_!"; NA(4); N2;: PRINT;
FOR I10 = 0 TO 3 STEP 1 + 1
  FOR J11 = 1 TO 3
    FOR I12 = 3 TO 4
      PRINT
      IF TIMER - A THEN H4 = ABS((N2 \ (ABS(ERR) + 1))) MOD 7: SA$(H4) = "\:": H1 = ABS(N2) MOD 11: NA(H1) = SIN((-NA(ABS(FREEFILE) MOD 11)) + (NM(H2, H3)))
    NEXT
    H2 = ABS(X MOD (ABS(TOTAL) + 1)) MOD 4: H3 = 1: NM(H2, H3) = SGN(NM(H2, H3)) * INSTR(SA$(2), A$)
    ON ABS(SGN(B ^ 2)) MOD 4 GOTO 1006.5, 10070
    1006.5
    10070 RESTORE: READ B, NAME$
NEXT J11, I10
REM "C28,y?9"
PRINT LONG$
FNO = FREEFILE
OPEN "w", #FNO, "gen5.txt"
WRITE #FNO, NM(H2, H3) > Y, "bz?8*5"
WRITE #FNO, NM(H2, H3) - (Y), B$ + ""
CLOSE #FNO
OPEN "A", FNO, "gen5.txt": PRINT #FNO, LOF(FNO): CLOSE
OPEN "I", #FNO, "gen5.txt"
INPUT #FNO, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
CLOSE FNO
ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
PRINT "done"
END
