DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
D1 = 0
DO UNTIL D1 >= 4 OR (B$ < SA$(1))
  GOTO 10000
  10000
  D1 = D1 + 1
LOOP
ON ABS(C) MOD 4 GOSUB 9100, 9200, 9200
FOR I2 = 0 TO 1
  RESTORE: FOR R3 = 0 TO 1: READ NA(R3): NEXT R3: PRINT
  LONG$ = SPACE$(ABS(NOT (-Y)) MOD 256)
  D4 = 0
  DO
    ON ABS(TAND(5 MOD 90)) MOD 4 GOSUB 9100, 9100, 9100
    PRINT NA(0): INPUT "Value"; Y, A$
    ERR = 0: SHELL "false"
    D4 = D4 + 1
  LOOP WHILE D4 < 4 AND LEN(B$)
NEXT I2
GOSUB 9200: PRINT USING "\  \_!"; SA$(H4) + "7/8X"; S$ + "Y?5B8:4,"
PRINT NOT Y: PRINT USING "\\|\\x=.##_!"; SA$(H4) + T$; T$ + A$: PRINT TOTAL
PRINT 6 * X, SA$(3): IF INSTR(LONG$, " c") THEN SWAP S$, NAME$
ON ABS(A) MOD 4 GOSUB 9200, 9000, 9100
D5 = 0
DO UNTIL D5 >= 2 OR SGN((TOTAL ^ 3))
  H4 = ABS(0 = (-C)) MOD 7: SA$(H4) = SPACE$(N2 MOD 6) + LEFT$(COMMAND$, 6)
  D5 = D5 + 1
LOOP
GOSUB 9000: PRINT;
D6 = 0
DO WHILE D6 < 3 AND (-SIN(C))
  D7 = 0
  DO UNTIL D7 >= 2 OR NM(H2, H3) AND 589
    ERR = 0: SHELL "exit 3"
    FOR I8 = 2 TO 5
      OPEN "o", #1, "gen1.txt"
      WRITE #1, -(TOTAL > C), LEFT$(COMMAND$, 6)
      WRITE #1, ASC(A$ + "x"), NAME$ + "'3,1C"
      PRINT #1, LONG$; NM(H2, H3)
      CLOSE #1
      OPEN "I", #1, "gen1.txt"
      INPUT #1, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 1
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      H2 = ABS(INSTR(X, SA$(H4), "")) MOD 4: H3 = 1: NM(H2, H3) = NM(H2, H3) >= RND(0) MOD (ABS(NA(0)) + 1)
      LONG$ = ENVIRON$("NOVIKGEN1")
    NEXT I8
    D7 = D7 + 1
  LOOP
  NA(0) = NM(H2, H3)
  FNO = FREEFILE
  OPEN "O", #FNO, "gen2.txt"
  PRINT #FNO, SA$(4) + "0"; 0 * 819.79
  WRITE #FNO, B, "2%0" + "A7?0"
  PRINT #FNO, STRING$(TOTAL MOD 5, ABS(NM(H2, H3)) MOD 256); N2 + NA(8)
  CLOSE #FNO
  OPEN "I", #FNO, "gen2.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
  WEND
  CLOSE FNO
  KILL "gen2.txt"
  D6 = D6 + 1
LOOP
IF T$ >= DATE$ THEN A = N2
FOR I9 = 3 TO 6 STEP .75
  PRINT
  IF SGN(VAL(A$)) THEN ' block
    ON ABS(ABS(NOT NA(5)) ^ .5) MOD 4 GOSUB 9200, 9000, 9000
    PRINT LEN(S$); -TAND(Y MOD 90);T$ + (NAME$ + SA$(H4))
  ELSE
    IF ABS(N2) THEN
      PRINT USING "Total !_!"; B$ + SA$(1); MID$("", C); SA$(4); STRING$((NOT RND) MOD 5, ABS(Y) MOD 256)
      FNO = FREEFILE
      OPEN "O", #FNO, "gen3.txt"
      WRITE #FNO, -(NM(H2, H3) > (-Y)), B$ + S$
      WRITE #FNO, (ATN(VAL(A$))), LEFT$(A$, X)
      WRITE #FNO, 7.99, SA$(4) + ""
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      ON ABS(C + TOTAL) MOD 4 GOSUB 9000, 9200, 9100
    ELSEIF Y MOD (ABS(438.) + 1) + NM(H2, H3) THEN
      WRITE A$; SGN(EXP(NA(9) MOD 40)); NA(7)
      ERR = 0: SHELL "false"
    ELSE IF X THEN H1 = ABS(NA(8)) MOD 11: NA(H1) = ABS(C)
    END IF
  END IF
  REM "x+?C"
  GOTO 10010
  10010 SWAP NA(H1), A
  10020
NEXT
IF -(N2 <> .3) THEN
  PRINT NM(ABS(A) MOD 4, H3);-SGN((0))
  FNO = FREEFILE
  OPEN "O", #FNO, "gen4.txt"
  PRINT #FNO, STR$(NA(8)); SGN(NA(8) ^ 3)
  WRITE #FNO, LEN(LONG$), SA$(4) + "z_A9;!y"
  WRITE #FNO, X, ""
  CLOSE #FNO
  OPEN "I", #FNO, "gen4.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
  WEND
  CLOSE FNO
  KILL "gen4.txt"
ELSEIF DOW(17, 10, 9999) THEN PRINT NOT (NM(H2, H3)) + (-C)
ELSE
END IF
W10 = 0
WHILE W10 < 3 AND TOTAL + X
  SWAP S$, NAME$
  T$ = STRING$(C MOD 5, ABS(A) MOD 256) + ("A" + "'c")
  W10 = W10 + 1
WEND
C = MID$(SA$(5), Y, 8) < SA$(4) + SA$(H4)
PRINT B$,: GOSUB 9200
D11 = 0
DO
  ON ABS(-ABS(A) ^ .5) MOD 4 GOSUB 9000, 9100, 9000
  FOR I12 = 3 TO 6
    FNO = FREEFILE
    OPEN "O", #FNO, "gen5.txt"
    WRITE #FNO, "" = S$, OCT$(903 MOD 100000)
    WRITE #FNO, (NOT SGN(VAL(SA$(5)))), SA$(5)
    CLOSE #FNO
    OPEN "A", FNO, "gen5.txt": PRINT #FNO, LOF(FNO): CLOSE
    OPEN "I", #FNO, "gen5.txt"
    INPUT #FNO, A$, NAME$: A$ = LEFT$(A$, 20): NAME$ = RIGHT$(NAME$, 3)
    CLOSE FNO
    KILL "gen5.txt"
  NEXT I12
  D13 = 0
  DO
    IF -ATN(VAL(SA$(2))) THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen6.txt"
      PRINT #FNO, HEX$(9 MOD 100000); INSTR(B$, T$)
      WRITE #FNO, A, CHR$(ABS(X) MOD 256)
      CLOSE #FNO
      OPEN "I", #FNO, "gen6.txt"
      INPUT #FNO, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "w", #8, "gen7.txt"
      WRITE #8, 0.1 \ (ABS(C) + 1), LEFT$(COMMAND$, 6)
      CLOSE #8
      OPEN "I", #8, "gen7.txt"
      INPUT #8, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 8
      KILL "gen7.txt"
    ELSE
    END IF
    RESTORE: READ C, Y, C, N2, B, Y
    ON ABS(NM(H2, H3) * B) MOD 4 GOSUB 9200, 9100, 9200
    D13 = D13 + 1
  LOOP UNTIL D13 >= 4 OR ABS(-TOTAL) ^ .5
  D11 = D11 + 1
LOOP WHILE D11 < 3 AND ATN(B)
PRINT "done"
END
9000 NA(0) = SIN(.6 - NM(H2, H3) + (-A / (ABS(-FREEFILE) + 1)))
  ON ABS(NOT INSTR(X, LONG$, A$)) MOD 4 GOSUB 9100, 9200, 9100
  FOR I14 = 1 TO 5
    FOR J15 = 1 TO 3
      LONG$ = NAME$ + MID$(B$, Y, Y)
      H1 = ABS(A) MOD 11: NA(H1) = (-B) != (NOT N2 = B): IF 1.82 / (ABS(C) + 1) THEN NA(1) = TOTAL
  NEXT J15, I14
  RETURN
9100 PRINT: ' a comment
  W16 = 0
  WHILE W16 < 1
    H2 = ABS((-3) OR RND(0)) MOD 4: H3 = 0: NM(H2, H3) = C: GOSUB 9200
    PRINT USING "Total \\ kg"; SPACE$(NM(H2, H3) MOD 6): H1 = ABS(C - NA(7)) MOD 11: NA(H1) = SGN((.2 OR NA(1)) + A)
    PRINT USING "Total \  \x=\  \x=##.## kg"; LEFT$("B", B); LCASE$(NAME$); ABS(N2) ^ .5; T$ + T$;
    W16 = W16 + 1
  WEND
  Y = 7.94
  IF NM(H2, H3) != A THEN
    IF Y + TOTAL THEN ' block
      ON ABS(ABS((NM(H2, H3)))) MOD 4 GOSUB 9200, 9200, 9200
    ELSEIF TOTAL MOD (ABS((RND)) + 1) + A THEN
    ELSE
      OPEN "w", #8, "gen8.txt"
      WRITE #8, SIN(EXP(TOTAL MOD 40)), UCASE$(S$)
      CLOSE #8
      OPEN "I", #8, "gen8.txt"
      INPUT #8, B$, A$: B$ = LEFT$(B$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 8
      ERR = 0: NAME "gen8.txt" AS "moved.txt": KILL "moved.txt"
    END IF
    FOR I17 = 2 TO 3
      GOSUB 9200
    NEXT I17
  ELSEIF LOG(ABS(4) + 1) THEN
    PRINT
    WRITE SA$(H4)
  ELSEIF N2 \ (ABS(B \ (ABS(NM(H2, H3)) + 1)) + 1) THEN LET Y = ASC(A$ + S$ + "x")
  END IF
  RETURN
9200 PRINT OCT$((-C) MOD 100000); TRIM$("a\\z!CX(") + (S$ + DATE$);; DATE$
  NA(3) = TOTAL
  IF DOW(7, 8, 2000) THEN
    IF NOT SGN(RND(0)) THEN ' block
      FNO = FREEFILE
      OPEN "o", #FNO, "gen9.txt"
      WRITE #FNO, A, B$
      CLOSE #FNO
      OPEN "A", FNO, "gen9.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen9.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen9.txt"
    ELSEIF NOT LOG10(ABS(4. \ (ABS(2) + 1)) + 1) THEN IF NOT VAL(STR$(53)) THEN NA(2) = ((TOTAL AND NA(7)) - N2) MOD 997
      H4 = ABS(ABS(NA(1))) MOD 7: SA$(H4) = SA$(H4)
      FNO = FREEFILE
      OPEN "O", #FNO, "gen10.txt"
      PRINT #FNO, SA$(6); -(TOTAL + X)
      PRINT #FNO, "" + "Y"; (-7.9) - NA(5)
      CLOSE #FNO
      OPEN "A", FNO, "gen10.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen10.txt"
      INPUT #FNO, NAME$, B$: NAME$ = LEFT$(NAME$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen10.txt" AS "moved.txt": KILL "moved.txt"
    END IF
    NA(4) = B > ABS(2.25)
  ELSEIF (NA(5) / (ABS(TOTAL) + 1)) MOD (ABS(DATE$ < A$) + 1) THEN
  ELSEIF ABS(X MOD (ABS(X) + 1)) THEN
    RESTORE: READ C, A
  END IF
  NA(4) = SIN(-(C + (Y = NA(9))))
  RETURN
