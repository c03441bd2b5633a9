DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = P1
DEF F2(P1, P2) = NOT SQR(ABS(P1)) ^ 3
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF RND(0) <> A THEN
  ON ABS(INSTR(-TOTAL, LONG$, SA$(H4))) MOD 4 GOSUB 9000, 9000, 9100
ELSEIF .7 THEN IF ATN((RND) ^ 2) THEN PRINT USING "&"; LONG$, STRING$(X MOD 5, ABS((Y)) MOD 256); LONG$, B$ + S$
ELSE ERR = 0: KILL "nosuch2.txt"
  IF RND(986) THEN
    NA(6) = (-ABS(.6) ^ .5) + COS(B): RANDOMIZE RND(NA(4))
  END IF
ENDIF
PRINT: ' a comment
ON ABS(Y - N2) MOD 4 GOSUB 9100, 9000, 9100
ENVIRON "NOVIKGEN0=2&"
FNO = FREEFILE
OPEN "w", #FNO, "gen1.txt"
PRINT #FNO, B$ + SA$(H4); RND(0) != RND
CLOSE #FNO
OPEN "I", #FNO, "gen1.txt"
WHILE NOT EOF(FNO)
  LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
WEND
CLOSE FNO
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
IF NM(H2, H3) THEN ' block
  RESTORE: READ A$, C
ELSEIF ((FREEFILE - 5.17) * SGN(VAL(S$))) THEN
  W2 = 0
  WHILE W2 < 4
    W3 = 0
    WHILE W3 < 4 AND C * TOTAL
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      PRINT #FNO, LONG$; (TAND(NM(H2, H3) MOD 90))
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
      ON ABS(ABS(B) ^ .5) MOD 3 GOTO 10000
      10000 A = A
      W3 = W3 + 1
    WEND
    ON ABS(NA(9) <> X) MOD 4 GOSUB 9100, 9000, 9000
    SWAP NA(H1), A
    W2 = W2 + 1
  WEND
  ON ABS(-("c:,a" < "")) MOD 4 GOSUB 9100, 9100, 9100
ELSEIF X - Y / (ABS(Y) + 1) THEN
ELSE
  ON ABS(NA(ABS(C) MOD 11)) MOD 4 GOSUB 9000, 9000, 9000
ENDIF
D4 = 0
DO
  D4 = D4 + 1: IF D4 > 4 THEN EXIT DO
  ON ABS(A ^ 2 MOD 997) MOD 4 GOSUB 9100, 9100, 9000
  FOR I5 = 5 TO 1 STEP -.5
    ON ABS(-A) MOD 4 GOSUB 9000, 9100, 9000
    ON ABS(RND(0) - X) MOD 4 GOSUB 9000, 9100, 9100
    WRITE SGN(VAL(S$)); (8.80)
  NEXT
  FOR I6 = 1 TO 2
    ON ABS(ATN(TOTAL ^ 1)) MOD 3 GOTO 10010
    IF NA(2) THEN
      WRITE HEX$((-TOTAL) MOD 100000); C <> Y
      ON ABS(Y) MOD 4 GOSUB 9100, 9100, 9000
      OPEN "O", #9, "gen3.txt"
      PRINT #9, LEFT$(ENVIRON$(A), 9); B
      PRINT #9, NAME$; LEFT$(LONG$, 12) = LEFT$(LONG$, 60)
      WRITE #9, N2, CHR$(ABS(NA(5)) MOD 256)
      CLOSE #9
      OPEN "I", #9, "gen3.txt"
      INPUT #9, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 9
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
    ENDIF
    10010 A = ATN(VAL(SA$(H4) + B$))
  NEXT I6
LOOP
OPEN "o", #7, "gen4.txt"
PRINT #7, A$; C - .7
CLOSE #7
OPEN "I", #7, "gen4.txt"
WHILE NOT EOF(7)
  LINE INPUT #7, S$: S$ = LEFT$(S$, 20)
WEND
CLOSE 7
KILL "gen4.txt"
ON ABS(SGN(TOTAL)) MOD 4 GOSUB 9100, 9100, 9000
PRINT "done"
END
9000 S$ = LEFT$(CHR$(ABS(TOTAL) MOD 256) + SA$(H4), 6)
  ON ABS(RND) MOD 4 GOSUB 9100, 9100, 9100
  ERR = 0: SHELL "exit 3": PRINT SA$(2);
  RETURN
9100 PRINT "cc3"
  D7 = 0
  DO UNTIL D7 >= 4 OR NA(2)
    IF ABS(-FREEFILE) THEN
      WRITE A - A, LONG$, CHR$(ABS(-C) MOD 256): PRINT USING "# kg"; A / (ABS(Y) + 1), RND;
      C = TAND((NM(H2, H3) + NM(H2, H3)) MOD 90)
      IF B + C THEN H1 = ABS(TAN(RND) MOD 997) MOD 11: NA(H1) = SGN((-X) \ (ABS(-RND) + 1))
    ELSEIF SGN((FREEFILE - Y) * NA(5)) THEN
      PRINT NAME$ + SA$(H4)
      OPEN "o", #4, "gen5.txt"
      WRITE #4, -(LEFT$(LONG$, 89) <> SA$(H4)), "Z+6:2"
      WRITE #4, B, ",&" + NAME$
      PRINT #4, STRING$(2, "z"); N2 MOD (ABS(X) + 1)
      CLOSE #4
      OPEN "I", #4, "gen5.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 4
      KILL "gen5.txt"
    ELSEIF LEN(T$) THEN
      WRITE
    ENDIF
    D7 = D7 + 1
  LOOP
  H4 = ABS(Y \ (ABS(N2) + 1)) MOD 7: SA$(H4) = LEFT$(T$ + A$ + (SA$(H4) + "ZX"), 3)
  RETURN
