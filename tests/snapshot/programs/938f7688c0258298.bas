DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = ABS(4.58) ^ .5
DEF F2(P1) = NA(4)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF SGN(TAN(1)) THEN SWAP NA(H1), A: RESTORE: READ S$, Y
PRINT USING "\  \ _# .##|.##"; RIGHT$("b/2/'\/", X)
IF SIN(C) THEN
  FOR I1 = 2 TO 2 STEP (-1.5)
    GOTO 10000
    GOTO 10020
    NA(6) = B + TOTAL <= A: LONG$ = S$ + (DATE$ + "")
    RESTORE: FOR R2 = 0 TO 4: READ NA(R2): NEXT R2
    10000 PRINT: ' a comment
    10010 IF 6 THEN H1 = ABS(ABS(C) ^ .5) MOD 11: NA(H1) = FREEFILE
    10020
    10030 A$ = LEFT$(S$ + SA$(H4), 12)
    01004 SWAP NA(H1), TOTAL
  NEXT
  PRINT: ' a comment
ELSEIF ABS(DOW(10, 5, ABS(9) MOD 500 + 1800)) THEN
  LONG$ = SPACE$(ABS(NA(6) * NA(9)) MOD 256)
ELSE
  W3 = 0
  WHILE W3 < 3
    RESTORE: READ X: H1 = ABS(A AND RND(0)) MOD 11: NA(H1) = ATN(TAN(Y AND A))
    FOR I4 = 3 TO 0 STEP -1
      FOR J5 = 1 TO 1
        PRINT LEFT$(COMMAND$, 6); A$;; B$ + DATE$;
    NEXT J5, I4
    IF 0.79 MOD (ABS((NOT C)) + 1) THEN WRITE A > NA(5); STRING$(ABS(.4) MOD 7, "/ &_372"): IF NM(ABS(8.39) MOD 4, H3) THEN PRINT (-C) ^ 1 MOD 997; S$
    W3 = W3 + 1
  WEND
  IF SIN(EXP(A MOD 40)) THEN
    FOR I6 = 5 TO 2 STEP -1
      FOR J7 = 1 TO 2
        H2 = ABS(-ASC(SA$(H4) + "x")) MOD 4: H3 = 3: NM(H2, H3) = N2 + (-Y) OR 4. - (3)
        OPEN "O", #4, "gen1.txt"
        WRITE #4, NM(H2, H3), RIGHT$(T$, 193.)
        PRINT #4, "xX:" + S$; -NM(H2, H3)
        WRITE #4, ERR \ (ABS(NM(H2, H3)) + 1), "4Ac3"
        CLOSE #4
        OPEN "I", #4, "gen1.txt"
        WHILE NOT EOF(4)
          LINE INPUT #4, NAME$: NAME$ = LEFT$(NAME$, 20)
        WEND
        CLOSE 4
        ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    NEXT J7, I6
    IF N2 THEN
      LINE INPUT T$: T$ = LEFT$(T$, 9): PRINT USING "Total .## _# !_!"; SGN(NA(2)); STRING$(2, "a")
      Y = N2
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      PRINT #FNO, LONG$; INSTR(C, S$, SA$(6))
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, B$, S$: B$ = LEFT$(B$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      KILL "gen2.txt"
    ELSEIF COS(-TOTAL \ (ABS(9) + 1)) THEN
    END IF
    FOR I8 = 1 TO 1
      FOR J9 = 1 TO 2
        ON ABS(B OR Y) MOD 3 GOTO 10050
        10050
    NEXT J9, I8
  ELSEIF B THEN
    GOTO 1006.5
    1006.5 N2 = NM(ABS(RND) MOD 4, H3) != ((-NM(H2, H3)) * RND(0))
    10070 RESTORE: READ NAME$, X
    10080 PRINT USING "Total &"; "", SA$(2) + ""
  ELSE
  END IF
ENDIF
H2 = ABS(8 OR B) MOD 4: H3 = 1: NM(H2, H3) = NA(ABS(FIX(NA(1))) MOD 11)
C = SIND(B - 3): C = (NM(H2, H3) AND .6) \ (ABS(2.) + 1)
ERR = 0: SHELL "exit 3"
IF SGN((-TAN(X))) THEN
  LONG$ = LEFT$(COMMAND$, 6)
  H2 = ABS(X * X) MOD 4: H3 = 0: NM(H2, H3) = ABS((Y <= TIMER))
ELSEIF F1(X / (ABS(.6) + 1), NA(1), Y) THEN
  B = C / (ABS(X != (NOT NA(8))) + 1)
END IF
IF B MOD (ABS(RND) + 1) THEN
  FOR I10 = 1 TO 3
    RANDOMIZE NM(ABS(X) MOD 4, H3)
    IF TOTAL + TOTAL THEN INPUT "Value"; A, S$: IF ((-B) >= A) THEN Y = NM(H2, H3) / (ABS((-3) + NA(1)) + 1)
    FOR I11 = 7 TO 3 STEP -.5
      FOR J12 = 1 TO 3
        H2 = ABS(Y + 543) MOD 4: H3 = 0: NM(H2, H3) = Y
        OPEN "o", #4, "gen3.txt"
        WRITE #4, ABS(NA(10)) ^ .5, NAME$ + "b96.-1.("
        CLOSE #4
        OPEN "I", #4, "gen3.txt"
        INPUT #4, B$, T$: B$ = LEFT$(B$, 20): T$ = RIGHT$(T$, 3)
        CLOSE 4
        KILL "gen3.txt"
        GOTO 10090
        10090
        10100 PRINT USING "Total .##"; (B) - N2
        01011
    NEXT J12, I11
    IF C THEN ' block
      OPEN "o", #5, "gen4.txt"
      WRITE #5, NA(ABS(NM(H2, H3)) MOD 11), SA$(H4)
      PRINT #5, ""; RND(TOTAL)
      WRITE #5, .4, SA$(5) + "5(4_7X"
      CLOSE #5
      OPEN "I", #5, "gen4.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 5
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      NA(7) = VAL(STR$(INSTR(NM(H2, H3), LONG$, "")))
    ENDIF
    NA(I10) = I10
  NEXT
  T$ = HEX$(ERR MOD 100000): H2 = ABS(2 <= (A)) MOD 4: H3 = 1: NM(H2, H3) = ABS(TAND(NA(5) MOD 90)) ^ .5
  REM ""
ELSEIF SGN(EXP(NA(4) MOD 40)) THEN
  W13 = 0
  WHILE W13 < 4 AND TIMER + X
    H1 = ABS(A) MOD 11: NA(H1) = B
    W13 = W13 + 1
  WEND
ELSEIF ATN(EXP(F1(RND(0), NA(5), -NA(1)) MOD 40)) THEN REM ""
ELSE
  RESTORE: READ TOTAL, Y, X, A: H2 = ABS((NOT (-Y)) AND B) MOD 4: H3 = 4: NM(H2, H3) = VAL(STR$(TOTAL)) MOD (ABS(ASC("" + "x")) + 1)
ENDIF
FOR I14 = 3 TO 5
  RANDOMIZE 5.14 - B
  N2 = INSTR(TOTAL, SA$(H4), LONG$) / (ABS(SIN(-.6)) + 1)
  D15 = 0
  DO UNTIL D15 >= 4 OR A
    FOR I16 = 3 TO 0 STEP (-1.5)
      WRITE DATE$
      ON ABS((ABS(B) ^ .5)) MOD 4 GOTO 10120, 1013.5
      OPEN "O", #1, "gen5.txt"
      WRITE #1, ABS(NOT (-NM(H2, H3))) ^ .5, STR$(Y)
      PRINT #1, SA$(2); NA(8) != (-TOTAL)
      PRINT #1, TIME$ + S$; NM(ABS(7.) MOD 4, H3)
      CLOSE #1
      OPEN "I", #1, "gen5.txt"
      INPUT #1, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
      CLOSE 1
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      PRINT: ' a comment
      10120
      1013.5 PRINT USING ".## ###_!"; SGN(VAL(TIME$)), EXP(NA(3) MOD 40) MOD 997
    NEXT I16
    D15 = D15 + 1
  LOOP
  LONG$ = S$
NEXT I14
PRINT A + 4; SPACE$((-N2) MOD 6),
NA(10) = NA(2): SWAP SA$(H4), S$
PRINT .4 / (ABS(Y) + 1);ABS(TOTAL) ^ .5, LCASE$("")
PRINT ABS((-Y)) ^ .5, SA$(0); DOW(2, 12, 1999): IF TAND(1.92 MOD 90) THEN ERR = 0: SHELL "exit 3"
PRINT "done"
END
