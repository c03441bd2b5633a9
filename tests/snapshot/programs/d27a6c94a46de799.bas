DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = -(2 - (NM(H2, H3) - TOTAL))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF (-N2) * TOTAL THEN
  NA(2) = ASC(T$ + SA$(3) + "x")
  W1 = 0
  WHILE W1 < 4
    A = (X > 8) AND ABS(C) ^ .5
    D2 = 0
    DO
      PRINT NA(ABS(1.24) MOD 11); RND(9.12); X != (NOT RND(0))
      D2 = D2 + 1
    LOOP WHILE D2 < 4 AND (-A MOD (ABS(B) + 1))
    PRINT SGN(VAL(TIME$)) ; OCT$(Y MOD 100000) + ("2b;a__" + T$)
    W1 = W1 + 1
  WEND
  W3 = 0
  WHILE W3 < 3 AND (-C ^ 2) MOD 997
    ERR = 0: KILL "nosuch7.txt"
    W4 = 0
    WHILE W4 < 3
      RESTORE: FOR R5 = 0 TO 1: READ NA(R5): NEXT R5
      W4 = W4 + 1
    WEND
    RANDOMIZE RND(0) / (ABS(NA(3)) + 1): PRINT USING "\  \ \  \ !"; "&" + SA$(5); NAME$ + SA$(H4): IF SGN(N2) THEN H2 = ABS(ATN(NM(H2, H3) ^ 1)) MOD 4: H3 = 3: NM(H2, H3) = INSTR(-6 MOD (ABS(A) + 1), S$, SA$(H4))
    W3 = W3 + 1
  WEND
ELSEIF NA(3) THEN
  B = 5 * (NOT NA(8))
  PRINT ABS(-C) ^ .5,
ELSE
END IF
D6 = 0
DO WHILE D6 < 3 AND (NAME$ = NAME$)
  RESTORE: READ A, S$: N2 = SGN(-((-X) \ (ABS(N2) + 1) + INT(A))): RESTORE: FOR R7 = 0 TO 4: READ NA(R7): NEXT R7: NA(5) = ((TOTAL) - X) MOD 997: RESTORE: READ B$, C
  IF RND(0) * N2 THEN H1 = ABS(TOTAL MOD (ABS(6) + 1)) MOD 11: NA(H1) = SGN(F1((NA(1)) - TOTAL, -NA(3), N2))
  D6 = D6 + 1
LOOP
FOR I8 = 0 TO 0
  FOR J9 = 1 TO 1
    IF NM(H2, H3) THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      PRINT #FNO, SPACE$(NM(H2, H3) MOD 6); DOW(19, 1, 9999)
      PRINT #FNO, DATE$; ASC(A$ + "x")
      WRITE #FNO, X, SA$(H4) + DATE$
      CLOSE #FNO
      OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, A$, S$: A$ = LEFT$(A$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      IF "" >= SA$(5) THEN EXIT FOR
      H2 = ABS(NM(H2, H3)) MOD 4: H3 = 1: NM(H2, H3) = X \ (ABS(N2) + 1)
    ELSEIF Y THEN
      H4 = ABS(RND(0) OR N2) MOD 7: SA$(H4) = ")%0"
    ELSE
      GOTO 10000
      10000
    END IF
NEXT J9, I8
D10 = 0
DO
  D10 = D10 + 1: IF D10 > 2 THEN EXIT DO
  IF -LOG(ABS((C)) + 1) THEN B = DOW(12, 12, ABS(ERR) MOD 500 + 1800): H2 = ABS(-(NM(H2, H3) + NA(9))) MOD 4: H3 = 1: NM(H2, H3) = SGN(EXP((Y + FREEFILE) MOD 40))
  ON ABS(C MOD (ABS(NM(H2, H3)) + 1)) MOD 5 GOTO 10010, 10020, 10030
  IF (NOT INT(NOT (-2.65))) THEN
    PRINT USING "Total \  \x=### _# ####._!"; LONG$, INSTR(C, S$, A$), 579. + TOTAL: IF Y <> TOTAL THEN PRINT T$ ; SA$(1) + STRING$(2, "b"); B$
  ENDIF
  10010
  10020 NA(0) = SIN(F1(NOT LOG10(ABS(NA(9)) + 1), (B), -RND(0)))
  10030
LOOP
IF A$ >= "" THEN REM ",&z%_%\/": RESTORE: FOR R11 = 0 TO 2: READ NA(R11): NEXT R11
RANDOMIZE LEN(SA$(H4))
LONG$ = SPACE$(ABS((-DOW(23, 7, 9999))) MOD 256)
IF C + TOTAL THEN ' block
  H4 = ABS(X != X) MOD 7: SA$(H4) = MID$(SA$(H4), NA(2), (9)): PRINT "(4B" + SA$(2);; LCASE$(A$), ",)7" <> SA$(H4)
  IF NA(3) != 7.75 THEN PRINT: ' a comment
ELSEIF -LOG(ABS(TAN(C) MOD 997) + 1) THEN IF 3 - NA(6) THEN PRINT
  H4 = ABS(NA(3)) MOD 7: SA$(H4) = LEFT$(S$ + ("" + SA$(1)), 34)
ELSEIF -SQR(ABS(5. - X)) THEN
  IF SGN(EXP(C MOD 40)) THEN H1 = ABS((2.) / (ABS((-TOTAL)) + 1)) MOD 11: NA(H1) = (NA(4))
END IF
IF -(FREEFILE + B) THEN
  RESTORE: READ A$, C
ELSEIF (SQR(ABS(X))) OR ABS(NOT TIMER) THEN IF RND(TOTAL) THEN CLS
END IF
H2 = ABS(ABS(7.18) ^ .5) MOD 4: H3 = 2: NM(H2, H3) = (A - (Y + X)) MOD 997: IF ABS(NM(H2, H3)) THEN PRINT USING "!_!"; T$; LONG$ + ""; ":?9z" + "Z"
WRITE NOT (-((NM(H2, H3)) >= C)), S$ + SA$(5), SA$(1)
W12 = 0
WHILE W12 < 2 AND ABS(RND) ^ .5
  PRINT 9. MOD (ABS(NA(8)) + 1), STR$(NM(H2, H3)),
  Y = (-(B$ < T$)) * RND(-TIMER)
  PRINT: ' a comment
  W12 = W12 + 1
WEND
IF NM(H2, H3) THEN NA(9) = SGN(TOTAL MOD (ABS(B) + 1) - NA(ABS(RND(0)) MOD 11))
FOR I13 = 1 TO 1 STEP -.5
  RESTORE: READ N2, B: CLS
NEXT
PRINT "done"
END
