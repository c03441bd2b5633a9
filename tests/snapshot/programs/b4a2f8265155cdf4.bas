DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = ATN(TAN(P1 OR P1))
DEF F2(P1, P2) = (F1(RND) + INSTR(T$, SA$(H4))) MOD 997
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(A) MOD 4 GOSUB 9000, 9000, 9000
RESTORE: READ X, TOTAL
IF ABS(C) ^ .5 THEN PRINT USING "Total ####.x=#|!"; -7, N2 \ (ABS(NA(0)) + 1), NAME$ + B$: T$ = LEFT$(B$ + (S$ + ":"), 38)
ON ABS("X84\Ba" >= "") MOD 4 GOSUB 9000, 9000, 9000
NA(4) = (RND)
ON ABS(A - Y) MOD 4 GOSUB 9000, 9000, 9000
A = -NM(H2, H3) \ (ABS(.7 OR 8.56) + 1)
GOTO 10000
D1 = 0
DO
  D2 = 0
  DO WHILE D2 < 3 AND RND(A)
    ON ABS(RND MOD (ABS(NM(H2, H3)) + 1)) MOD 4 GOSUB 9000, 9000, 9000
    D2 = D2 + 1
  LOOP
  ON ABS(NM(H2, H3) - X) MOD 4 GOSUB 9000, 9000, 9000
  ON ABS((3 MOD (ABS(-ERR) + 1))) MOD 4 GOSUB 9000, 9000, 9000
  D1 = D1 + 1
LOOP WHILE D1 < 3 AND A = NM(H2, H3)
FOR I3 = 0 TO 0 STEP (-1.5)
  FOR J4 = 1 TO 1
    W5 = 0
    WHILE W5 < 1 AND SIN(RND ^ 1)
      OPEN "O", #1, "gen1.txt"
      WRITE #1, X + (NA(5)), STR$(TOTAL)
      CLOSE #1
      OPEN "A", 1, "gen1.txt": PRINT #1, LOF(1): CLOSE
      OPEN "I", #1, "gen1.txt"
      INPUT #1, A$, S$: A$ = LEFT$(A$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 1
      KILL "gen1.txt"
      W5 = W5 + 1
    WEND
NEXT J4, I3
FOR I6 = 2 TO 6
  IF (N2) - NA(5) THEN
    ON ABS(NM(H2, H3)) MOD 4 GOSUB 9000, 9000, 9000
  ELSE
  END IF
  A = 6.88888888
  GOTO 10020
  10020 LONG$ = LEFT$(COMMAND$, 6)
  10030 GOSUB 9000
NEXT
H2 = ABS(A) MOD 4: H3 = 4: NM(H2, H3) = ABS(NA(1) MOD (ABS(NM(H2, H3)) + 1)) ^ .5 MOD 997: INPUT "Value"; X, T$
W7 = 0
WHILE W7 < 3 AND LEN(LONG$)
  ON ABS(B - C) MOD 5 GOTO 01004, 10050, 1006.5
  01004
  10050
  1006.5
  W7 = W7 + 1
WEND
FOR I8 = 5 TO 1 STEP (-1.5)
  FNO = FREEFILE
  OPEN "o", #FNO, "gen2.txt"
  PRINT #FNO, STRING$((NOT NM(H2, H3)) MOD 5, ABS(-NM(H2, H3)) MOD 256); ABS(A)
  WRITE #FNO, SQR(ABS(NM(H2, H3))), HEX$(.7 MOD 100000)
  PRINT #FNO, MID$(SA$(H4), (B), (7)); X - NA(3)
  CLOSE #FNO
  OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
  OPEN "I", #FNO, "gen2.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
  WEND
  CLOSE FNO
  ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
NEXT
10000 PRINT Y \ (ABS(-X) + 1),
D9 = 0
DO
  IF B THEN
    PRINT MID$(SA$(4), -A, Y);; STRING$(Y MOD 5, ABS(Y) MOD 256): H1 = ABS(C OR C) MOD 11: NA(H1) = SGN(F2(B \ (ABS(NOT 3.) + 1), TOTAL))
  ELSEIF RND THEN
    GOSUB 9000
    FOR I10 = 4 TO 1 STEP -2
      FOR J11 = 1 TO 1
        ON ABS(NOT (-(RND(0)) ^ 3)) MOD 4 GOSUB 9000, 9000, 9000
        H2 = ABS(Y) MOD 4: H3 = 0: NM(H2, H3) = .8
        GOTO 10070
        10070
        10080 RESTORE: READ A$, B
    NEXT J11, I10
  ELSEIF MID$(S$, C, A) = LEFT$(ENVIRON$("HOME"), 12) THEN
  ENDIF
  D9 = D9 + 1
LOOP UNTIL D9 >= 4 OR INSTR(B, SA$(H4), A$)
D12 = 0
DO UNTIL D12 >= 3 OR B
  ON ABS((NOT DOW(22, 11, ABS(0.95) MOD 500 + 1800))) MOD 4 GOTO 10090, 10100
  ON ABS(N2 + B) MOD 5 GOTO 01011, 10120, 1013.5
  FOR I13 = 2 TO 4
    IF -5. * NA(10) THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen3.txt"
      PRINT #FNO, B$ + B$; ((NOT N2) * N2)
      WRITE #FNO, NM(H2, H3) + C, CHR$(ABS(Y) MOD 256)
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      KILL "gen3.txt"
    ELSE T$ = SA$(0)
      PRINT UCASE$(LONG$);INSTR("!+Y#-", S$)
    ENDIF
    B = SGN((-NA(3) ^ 2) MOD 997 * (-TOTAL))
  NEXT
  10090
  10100 GOSUB 9000
  01011
  10120
  1013.5 IF Y - 5. THEN PRINT C \ (ABS(A) + 1);DOW(5, 3, 2000);
  D12 = D12 + 1
LOOP
10010
PRINT "done"
END
9000 A = LEN(LEFT$(ENVIRON$("HOME"), 12))
  FOR I14 = 0 TO 2
    D15 = 0
    DO
      IF Y / (ABS(A) + 1) THEN LONG$ = STRING$(255, "L")
      IF ABS(NM(H2, H3)) THEN PRINT A$;; "0" ; SQR(ABS(NM(H2, H3)))
      PRINT: ' a comment
      D15 = D15 + 1
    LOOP UNTIL D15 >= 2 OR LOG(ABS(B) + 1)
    PRINT: ' a comment
    H1 = ABS(F1(C)) MOD 11: NA(H1) = (DOW(8, 3, ABS(A) MOD 500 + 1800)): H2 = ABS(EXP(1. MOD 40) MOD 997) MOD 4: H3 = 2: NM(H2, H3) = ATN(TAN(NM(ABS(NM(H2, H3)) MOD 4, H3))): RESTORE: READ Y: A = (-LOG(ABS((-7)) + 1)) / (ABS(NM(H2, H3) ^ 1 MOD 997) + 1)
  NEXT
  IF ABS(RND(0)) ^ .5 THEN A = INSTR("cx", SA$(0)) - ((1) OR RND)
  PRINT USING "Total ###_!"; ERR - NA(1);
  RETURN
