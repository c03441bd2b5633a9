DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = P1 \ (ABS(NM(H2, H3)) + 1) OR (N2 - P1) MOD 997
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(8. + Y) MOD 4 GOSUB 9200, 9200, 9100
IF -NM(H2, H3) THEN GOSUB 9100: H4 = ABS(A) MOD 7: SA$(H4) = STRING$(ABS(0.) MOD 7, SA$(H4) + SA$(3))
FOR I1 = 2 TO 6
  FOR I2 = 0 TO 2
    LONG$ = SPACE$(ABS(1 ^ 1) MOD 256)
    IF NA(6) THEN
      OPEN "o", #7, "gen1.txt"
      WRITE #7, 1 + 1., CHR$(ABS(721) MOD 256)
      PRINT #7, SA$(H4) + SA$(0); .1
      CLOSE #7
      OPEN "I", #7, "gen1.txt"
      WHILE NOT EOF(7)
        LINE INPUT #7, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 7
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF DOW(1, 3, ABS(FREEFILE) MOD 500 + 1800) THEN
      LONG$ = SPACE$(ABS(.6 <> FREEFILE) MOD 256)
      RESTORE: FOR R3 = 0 TO 3: READ NA(R3): NEXT R3
    ELSEIF (NA(0)) THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, LONG$; 4
      PRINT #FNO, B$ + SA$(H4); C + N2
      WRITE #FNO, (535 + TOTAL), HEX$(NM(H2, H3) MOD 100000)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      PRINT
    ELSE RANDOMIZE ATN((C) ^ 3)
    END IF
    ON ABS(SGN(TIMER)) MOD 4 GOSUB 9200, 9100, 9200
  NEXT
  OPEN "o", #8, "gen3.txt"
  WRITE #8, -N2, A$ + DATE$
  PRINT #8, SA$(2) + B$; ATN(VAL("("))
  CLOSE #8
  OPEN "I", #8, "gen3.txt"
  WHILE NOT EOF(8)
    LINE INPUT #8, NAME$: NAME$ = LEFT$(NAME$, 20)
  WEND
  CLOSE 8
  ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
  IF 625.42 THEN 10000
  10000
  10010 INPUT "Value"; A, A$
NEXT I1
IF DOW(14, 9, 1999) THEN
  ON ABS(LEN("%2+;")) MOD 4 GOSUB 9000, 9200, 9100
  ON ABS(4. OR 7.) MOD 4 GOSUB 9100, 9100, 9000
  IF SIND(.1) THEN
    ON ABS(NM(H2, H3)) MOD 4 GOSUB 9100, 9100, 9200
    IF (NA(5)) / (ABS(Y) + 1) THEN
      A$ = "c8*.--X": SWAP NA(H1), C
      IF X - FREEFILE THEN 10020
      SWAP SA$(H4), S$: H2 = ABS(Y) MOD 4: H3 = 0: NM(H2, H3) = SGN(ABS(A) ^ .5 + 6 / (ABS(.2) + 1))
      10020 PRINT INT(11); B > Y ; 5 - C,
      10030
      01004 H1 = ABS(B \ (ABS(FREEFILE) + 1)) MOD 11: NA(H1) = SIN(EXP(Y MOD 40))
    ELSEIF (1) MOD (ABS(C) + 1) * (NAME$ < TIME$) THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen4.txt"
      WRITE #FNO, 105, SA$(4) + "a4+"
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, A$, NAME$: A$ = LEFT$(A$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
    ENDIF
  ELSEIF 450.7 / (ABS(X MOD (ABS(N2) + 1)) + 1) THEN
    FOR I4 = 6 TO 2 STEP -.5
      ON ABS(ABS(-NM(H2, H3)) ^ .5) MOD 4 GOSUB 9000, 9100, 9000
    NEXT I4
    LONG$ = ENVIRON$("NOVIKGEN0")
  ELSEIF NM(ABS(7) MOD 4, H3) THEN WRITE (ABS(.6)); SA$(1) + NAME$; N2 MOD (ABS(A) + 1)
    B$ = LEFT$(MID$(SA$(H4), -Y) + "_6/", 13)
  ELSE
    H4 = ABS(NM(H2, H3) MOD (ABS(502) + 1)) MOD 7: SA$(H4) = SA$(4): PRINT MID$("xA*y_13", 4, A) ; ASC("+/;AC;.:" + "x");SIN(TAN(A))
  ENDIF
ELSEIF NOT ATN(EXP(N2 MOD 40)) MOD (ABS(X - TOTAL) + 1) THEN
ELSEIF SIN(NOT SGN(VAL(A$))) THEN
ENDIF
GOSUB 9100
ERR = 0: KILL "nosuch6.txt"
FOR I5 = 0 TO 4
  IF (VAL(STR$(4))) THEN ' block
    W6 = 0
    WHILE W6 < 2 AND (VAL(STR$(Y)))
      PRINT USING "Total & \\ ###"; SA$(6); "85" + A$
      W6 = W6 + 1
    WEND
    H1 = ABS(ABS(RND)) MOD 11: NA(H1) = INSTR(SA$(4), A$)
    ON ABS(FREEFILE MOD (ABS(Y) + 1)) MOD 4 GOSUB 9100, 9100, 9200
  ELSEIF RND(0) THEN
  ELSEIF (-X \ (ABS(2) + 1)) AND (5. ^ 1) THEN
  END IF
  ON ABS(SQR(ABS(X))) MOD 4 GOSUB 9200, 9100, 9200
  RESTORE: READ TOTAL, NAME$, Y, A$, N2
  ON ABS(RND + TOTAL) MOD 4 GOSUB 9100, 9000, 9200
NEXT I5
LONG$ = "(A"
PRINT "done"
END
9000 SWAP N2, X
  FOR I7 = 2 TO 2 STEP 1
    ON ABS(C) MOD 4 GOTO 10050, 1006.5
    IF INSTR(889, SA$(H4), B$) THEN
      S$ = LEFT$(ENVIRON$(NA(5)), 9): CLS
      PRINT LEFT$(COMMAND$, 6);; "cA89" + STRING$(ABS(N2) MOD 7, T$);; STR$(RND(0)) + ("69;:'" + "z!9")
      FNO = FREEFILE
      OPEN "o", #FNO, "gen5.txt"
      WRITE #FNO, 897 ^ 2, LEFT$(ENVIRON$(B), 9)
      CLOSE #FNO
      OPEN "A", FNO, "gen5.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen5.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF 0 THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen6.txt"
      WRITE #FNO, A <= 5, LONG$
      CLOSE #FNO
      OPEN "I", #FNO, "gen6.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "O", #FNO, "gen7.txt"
      WRITE #FNO, INT(NOT C), SPACE$(NA(4) MOD 6)
      PRINT #FNO, UCASE$(A$); ASC(NAME$ + "x")
      WRITE #FNO, INT(2.), A$ + SA$(0)
      CLOSE #FNO
      OPEN "I", #FNO, "gen7.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      KILL "gen7.txt"
    ELSE
      GOTO 10070
      10070 PRINT
      10080 RESTORE: FOR R8 = 0 TO 4: READ NA(R8): NEXT R8
    END IF
    H4 = ABS(TOTAL \ (ABS(C) + 1)) MOD 7: SA$(H4) = SPACE$(NA(2) MOD 6): LONG$ = STRING$(255, "L")
    GOTO 10090
    10050
    1006.5
    10090
    NA(I7) = I7
  NEXT I7
  D9 = 0
  DO UNTIL D9 >= 4 OR .2
    ON ABS(5) MOD 4 GOSUB 9200, 9100, 9100
    D9 = D9 + 1
  LOOP
  LONG$ = "71Y" + NAME$ + "._73,+a"
  RETURN
9100 ERR = 0: KILL "nosuch2.txt"
  RETURN
9200 WRITE
  H2 = ABS(C - Y) MOD 4: H3 = 1: NM(H2, H3) = "1-1)" = B$ + SA$(0): IF INSTR(B$, "\b&)/5") THEN H2 = ABS(-(N2 - NA(6))) MOD 4: H3 = 4: NM(H2, H3) = ATN(NA(8) + RND \ (ABS(A) + 1))
  IF (-7) MOD (ABS(2.) + 1) THEN LONG$ = STRING$(255, "L")
  INPUT "Value"; Y, T$: IF Y + NM(H2, H3) THEN INPUT "Value"; TOTAL, A$: H4 = ABS(NM(H2, H3)) MOD 7: SA$(H4) = S$
  RETURN
