DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = SIN(TAN(.1))
DEF F2(P1, P2, P3) = NA(ABS((FREEFILE) \ (ABS(N2) + 1)) MOD 11)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ENVIRON "NOVIKGEN0="
PRINT USING "Total \  \ \  \ \  \"; T$;
ON ABS(1 + (TOTAL)) MOD 4 GOSUB 9000, 9000, 9000
OPEN "O", #8, "gen1.txt"
PRINT #8, MID$(LONG$, A); A + (NM(H2, H3))
CLOSE #8
OPEN "I", #8, "gen1.txt"
INPUT #8, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
CLOSE 8
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
FOR I2 = 2 TO 4
  ON ABS(-X) MOD 4 GOSUB 9000, 9000, 9000
  IF ABS(A) ^ .5 THEN
    RESTORE: FOR R3 = 0 TO 5: READ NA(R3): NEXT R3
    RESTORE: READ C, B$, TOTAL, N2, A
  ELSEIF INSTR("", S$) THEN
  ELSE
    FOR I4 = 1 TO 3 STEP 1 + 1
      ON ABS((-X) - Y) MOD 4 GOSUB 9000, 9000, 9000
      ON ABS(ERR) MOD 4 GOSUB 9000, 9000, 9000
    NEXT I4
  ENDIF
  NA(I2) = I2
NEXT I2
IF B THEN ' block
  D5 = 0
  DO
    D5 = D5 + 1: IF D5 > 3 THEN EXIT DO
    ON ABS(TOTAL + NM(H2, H3)) MOD 4 GOSUB 9000, 9000, 9000
    SWAP Y, X: H2 = ABS(FREEFILE) MOD 4: H3 = 3: NM(H2, H3) = TAND(SQR(ABS(RND)) MOD 90)
  LOOP
  H1 = ABS(NA(8)) MOD 11: NA(H1) = ASC(MID$("", .7, -NM(H2, H3)) + "x")
ENDIF
W6 = 0
WHILE W6 < 3
  ON ABS((B - X)) MOD 4 GOSUB 9000, 9000, 9000
  GOSUB 9000
  W6 = W6 + 1
WEND
LINE INPUT B$: B$ = LEFT$(B$, 9)
IF -INSTR(LONG$, "_34.(bB") THEN
  IF (NOT TOTAL) + NM(H2, H3) THEN ' block
    FNO = FREEFILE
    OPEN "o", #FNO, "gen2.txt"
    WRITE #FNO, RND != 952., SPACE$(N2 MOD 6)
    WRITE #FNO, (NOT (-A)) + NA(7), SA$(H4) + SA$(H4)
    CLOSE #FNO
    OPEN "I", #FNO, "gen2.txt"
    WHILE NOT EOF(FNO)
      LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
    WEND
    CLOSE FNO
    KILL "gen2.txt"
    FOR I7 = 3 TO 4
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      WRITE #FNO, ((NOT N2) / (ABS(ERR) + 1)), A$
      PRINT #FNO, LEFT$(COMMAND$, 6); SQR(ABS(NM(H2, H3)))
      WRITE #FNO, ATN(EXP(X MOD 40)), S$
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      KILL "gen3.txt"
      OPEN "o", #8, "gen4.txt"
      PRINT #8, LEFT$(COMMAND$, 6); SQR(ABS((A)))
      PRINT #8, SA$(2) + SA$(H4); F2(Y, X, (480.))
      CLOSE #8
      OPEN "I", #8, "gen4.txt"
      WHILE NOT EOF(8)
        LINE INPUT #8, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 8
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
    NEXT
  ELSEIF VAL(STR$(ERR)) THEN
  ELSEIF NA(5) THEN H4 = ABS(7.58 >= .3) MOD 7: SA$(H4) = OCT$(C MOD 100000)
    IF ASC(";C)) '9/" + "x") THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen5.txt"
      WRITE #FNO, X, HEX$(N2 MOD 100000)
      WRITE #FNO, NA(9), STRING$(ABS(TIMER) MOD 7, LONG$)
      CLOSE #FNO
      OPEN "I", #FNO, "gen5.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "O", #6, "gen6.txt"
      PRINT #6, STRING$(ABS(FREEFILE) MOD 7, A$); TOTAL + RND(0)
      PRINT #6, A$; (SGN(VAL("2_\Z5/")))
      WRITE #6, (NOT A) <> N2, A$
      CLOSE #6
      OPEN "I", #6, "gen6.txt"
      WHILE NOT EOF(6)
        LINE INPUT #6, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 6
      KILL "gen6.txt"
      PRINT LEFT$(T$, NA(1)) ; SA$(1);; T$ + SA$(H4) + SA$(H4): IF LOG10(ABS(889) + 1) THEN RESTORE: READ X, Y, TOTAL, NAME$, C, B
    ELSEIF F2(C + 4.51, NA(1), N2) THEN
      ON ABS(NM(ABS(NA(9)) MOD 4, H3)) MOD 4 GOSUB 9000, 9000, 9000
    ELSEIF -C THEN
      PRINT SA$(H4); 1.85;; SA$(H4)
    ELSE IF NOT A > NM(H2, H3) THEN WRITE LEN(S$)
    ENDIF
    IF -ABS(9) ^ .5 THEN ' block
      PRINT Y ; F2(NM(H2, H3), NM(H2, H3), -X); Y: PRINT
    ELSEIF Y \ (ABS((A) MOD (ABS(NM(H2, H3)) + 1)) + 1) THEN B$ = LEFT$(MID$(SA$(H4), A, ERR) + ("C" + T$), 18)
      NA(2) = NM(H2, H3): PRINT SA$(H4),
      GOSUB 9000: X = N2: TOTAL = ATN(((NOT NM(H2, H3)) - NA(1)) ^ 1)
    ELSEIF F2((-C) * B, 5., TIMER) THEN
      X = TAND(B MOD (ABS(NA(10)) + 1) MOD 90): PRINT USING "Total \  \ \  \|.##_!"; TIME$ + "C?-))Z5";: ERR = 0: SHELL "true"
    END IF
  END IF
  IF TAND(1 MOD 90) THEN
    GOSUB 9000
  ELSEIF A THEN
    NA(3) = ATN(F1(NM(H2, H3), NA(5), Y))
    A$ = LEFT$(COMMAND$, 6) + ")8%83\7"
  ELSEIF A MOD (ABS(B) + 1) - (A$ >= SA$(5)) THEN
    FOR I8 = 3 TO 7
      FNO = FREEFILE
      OPEN "o", #FNO, "gen7.txt"
      WRITE #FNO, (TOTAL), MID$("9B&(%", TIMER)
      WRITE #FNO, A - NM(H2, H3), ""
      CLOSE #FNO
      OPEN "I", #FNO, "gen7.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      KILL "gen7.txt"
      ON ABS(NA(3) - X) MOD 4 GOSUB 9000, 9000, 9000
    NEXT I8
  ELSE
  ENDIF
ELSEIF TIMER THEN PRINT USING "#x=\  \|\  \"; LEN(LONG$), SPACE$(FREEFILE MOD 6), SA$(H4) + B$, TOTAL
ELSEIF X THEN
  FOR I9 = 4 TO 1 STEP -1
    PRINT LEFT$(COMMAND$, 6) ; X - NM(H2, H3)
  NEXT I9
ENDIF
FOR I10 = 2 TO 4
  FOR J11 = 1 TO 3
    IF ABS(N2) THEN RESTORE: FOR R12 = 0 TO 0: READ NA(R12): NEXT R12
    PRINT USING "\\ _# &"; "_1c8" + A$, SA$(1); SA$(0) + "_"; MID$(T$, ERR)
    ON ABS((NOT X) + A) MOD 3 GOTO 10000
    10000
NEXT J11, I10
ON ABS((7 \ (ABS(Y) + 1))) MOD 4 GOSUB 9000, 9000, 9000
X = (NOT X) < F1(NM(H2, H3), Y, 2.)
ON ABS((X) AND (-TIMER)) MOD 4 GOSUB 9000, 9000, 9000
ON ABS((ERR)) MOD 4 GOSUB 9000, 9000, 9000
H4 = ABS(NM(H2, H3)) MOD 7: SA$(H4) = T$
W13 = 0
WHILE W13 < 1
  ON ABS(NOT SQR(ABS(Y))) MOD 4 GOSUB 9000, 9000, 9000
  PRINT RND(0) < (N2), SPACE$(A MOD 6), RIGHT$(SA$(H4), 8.99): PRINT "3": A = 2.33333333
  W13 = W13 + 1
WEND
PRINT "done"
END
9000 PRINT USING "Total ####. #|\\"; (7.32 MOD (ABS(C) + 1)), RND(508)
  RETURN
