DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = (NOT (-SGN(.2))) \ (ABS(TOTAL) + 1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF SIN(EXP(TIMER MOD 40)) THEN
  IF Y + N2 THEN ' block
    TOTAL = RND((-X) = TIMER)
    GOTO 10000
    FNO = FREEFILE
    OPEN "o", #FNO, "gen1.txt"
    WRITE #FNO, C, SA$(1) + "'#"
    PRINT #FNO, T$ + A$; SIN(TAN(-X))
    CLOSE #FNO
    OPEN "I", #FNO, "gen1.txt"
    INPUT #FNO, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
    CLOSE FNO
    KILL "gen1.txt"
    10000 Y = NM(ABS(A) MOD 4, H3)
    10010 IF N2 + NM(H2, H3) THEN RANDOMIZE ABS(7)
    10020
  ELSEIF NA(3) THEN
  ELSEIF 3. * SIND(NOT TOTAL) THEN
    D1 = 0
    DO UNTIL D1 >= 4 OR C
      ON ABS(FREEFILE - X) MOD 4 GOSUB 9000, 9000, 9000
      OPEN "o", #1, "gen2.txt"
      WRITE #1, F1(X, N2), LEFT$(B$, C)
      WRITE #1, ATN(TOTAL ^ 3), ".a"
      WRITE #1, (821.), STRING$(Y MOD 5, ABS(A) MOD 256)
      CLOSE #1
      OPEN "A", 1, "gen2.txt": PRINT #1, LOF(1): CLOSE
      OPEN "I", #1, "gen2.txt"
      INPUT #1, B$, B$: B$ = LEFT$(B$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 1
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      D1 = D1 + 1
    LOOP
  ENDIF
ELSEIF A THEN PRINT STRING$(2, "b");; STRING$(B MOD 5, ABS(RND) MOD 256), LEFT$(SA$(H4), FREEFILE)
  GOTO 10030
  10030 PRINT INT(889);
  01004
  10050
ELSEIF TAND(X MOD 90) * TAND(NA(7) MOD 90) THEN
ENDIF
ON ABS(TOTAL \ (ABS((-0.)) + 1)) MOD 4 GOSUB 9000, 9000, 9000
PRINT: RESTORE: READ X, B, B, X: SWAP NA(H1), Y
H1 = ABS(RND(NA(9))) MOD 11: NA(H1) = NM(H2, H3)
X = RND(N2 * (-N2)): LET TOTAL = Y: IF F1(-NM(H2, H3), (N2)) THEN RANDOMIZE B OR 0: N2 = -((-INSTR(LONG$, T$)) = (NOT A))
PRINT;
FOR I2 = 0 TO 2 STEP 2
  ON ABS((NM(ABS(Y) MOD 4, H3))) MOD 4 GOSUB 9000, 9000, 9000
  IF -X THEN ' block
    X = NM(H2, H3): N2 = N2: PRINT USING "Total # kg"; TOTAL
    CLS
  ELSEIF (NOT (-A)) ^ 3 THEN
    PRINT NA(3);NA(5);
    PRINT: WRITE SA$(H4)
  ELSE
  END IF
  IF TAND(NA(1) MOD 90) THEN
    ON ABS(SQR(ABS(N2))) MOD 4 GOSUB 9000, 9100, 9100
    IF NOT 3 THEN ' block
      GOSUB 9100
      PRINT "6B4" + T$ + ")!B6/"
    END IF
    IF RND THEN ' block
      LINE INPUT T$: T$ = LEFT$(T$, 9): SWAP SA$(1), NAME$
      PRINT (4)
      LONG$ = SPACE$(ABS(NOT TAN((N2))) MOD 256)
    ELSEIF F1((NOT Y) MOD (ABS(TOTAL) + 1), TOTAL) THEN
    ENDIF
  ELSEIF NA(4) THEN
  ELSE
  END IF
NEXT
IF N2 THEN RESTORE: READ A, Y, A, TOTAL
ON ABS(LOG10(ABS(NOT TOTAL) + 1)) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(A = (-X)) MOD 4 GOSUB 9100, 9000, 9100
A = INSTR(ASC(S$ + "x"), NAME$, LEFT$(ENVIRON$(.3), 9))
ON ABS(8 < B) MOD 4 GOSUB 9100, 9100, 9000
D3 = 0
DO
  ON ABS(N2 + N2) MOD 4 GOSUB 9100, 9000, 9000
  NA(1) = ATN((-Y) ^ 3) OR (-(LEFT$(LONG$, 20) <> ""))
  IF NA(5) < TOTAL THEN ' block
    H4 = ABS(ABS(N2) ^ .5) MOD 7: SA$(H4) = LEFT$(LONG$, 24)
    W4 = 0
    WHILE W4 < 2
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      PRINT #FNO, NAME$ + T$; TOTAL OR NA(0)
      PRINT #FNO, DATE$; C
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      KILL "gen3.txt"
      FNO = FREEFILE
      OPEN "o", #FNO, "gen4.txt"
      WRITE #FNO, 1., B$ + NAME$
      PRINT #FNO, TIME$; NM(H2, H3)
      PRINT #FNO, "C0\07"; B + NM(H2, H3)
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, A$, S$: A$ = LEFT$(A$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      W4 = W4 + 1
    WEND
    ON ABS(ABS(137)) MOD 4 GOSUB 9000, 9000, 9000
  ELSEIF (B + ERR) + 473.30 THEN
    PRINT EXP(A MOD 40) MOD 997;""
  ELSEIF A THEN
    IF NM(H2, H3) AND C THEN Y = N2: PRINT SQR(ABS(C));NA(10) ; X
  END IF
  D3 = D3 + 1
LOOP WHILE D3 < 4 AND DOW(28, 3, ABS(692.36) MOD 500 + 1800)
PRINT "done"
END
9000 LET N2 = NM(ABS(Y / (ABS(B) + 1)) MOD 4, H3)
  RETURN
9100 RESTORE: READ A, A, C, B
  D5 = 0
  DO
    PRINT INSTR(DATE$, "-A..");T$;: LONG$ = SPACE$(ABS(NA(2)) MOD 256): IF A THEN SWAP S$, A$
    D5 = D5 + 1
  LOOP WHILE D5 < 3 AND A
  WRITE Y OR (-NA(0)), SA$(3) + S$
  H1 = ABS(CINT(NM(H2, H3))) MOD 11: NA(H1) = DOW(6, 1, 9999)
  RETURN
