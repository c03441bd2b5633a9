DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
REM ""
N2 = NOT 4
S$ = B$: GOSUB 9000
ON ABS(ABS(799.) ^ .5) MOD 4 GOSUB 9000, 9000, 9000
FOR I1 = 1 TO 1
  LONG$ = MID$(TIME$, NOT B)
  LET B = B: H4 = ABS(TOTAL \ (ABS(X) + 1)) MOD 7: SA$(H4) = OCT$(RND MOD 100000) + HEX$(6.25 MOD 100000)
  IF ABS(C) THEN A = 1.44444444
NEXT I1
IF 6. + (NOT 535.) THEN
  FOR I2 = 0 TO 3 STEP 1 + 1
    LET A = SIN(NM(ABS(C) MOD 4, H3) - (-ABS(6.) ^ .5)): LONG$ = LEFT$("Ba.\43", C)
    IF 6 THEN
      ON ABS(NM(ABS(TIMER) MOD 4, H3)) MOD 4 GOSUB 9000, 9100, 9100
      WRITE S$; B$ + "_6y&6(/)"
    ELSEIF TAND(FREEFILE MOD 90) THEN
      RESTORE: READ S$, Y: PRINT SA$(H4) + SA$(2) + "", 394 ^ 2;MID$(NAME$, 344.22)
    ELSEIF INSTR(B, SA$(H4), SA$(6)) + (-Y) THEN X = VAL(STR$(NOT EXP((-6.) MOD 40)))
      OPEN "w", #3, "gen1.txt"
      WRITE #3, ABS(TIMER), STRING$(2, "z")
      CLOSE #3
      OPEN "I", #3, "gen1.txt"
      WHILE NOT EOF(3)
        LINE INPUT #3, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 3
      KILL "gen1.txt"
      GOSUB 9000
    ELSE
      H1 = ABS(INT(N2)) MOD 11: NA(H1) = INSTR(TIMER, ",A!3YC:", "_Y*7(2C") AND TOTAL
    END IF
    D3 = 0
    DO UNTIL D3 >= 4 OR RND
      LONG$ = SPACE$(C MOD 6): PRINT STRING$(2, "a");; NA(8) ; -((B) + (NOT NM(H2, H3)))
      CLS: H2 = ABS(N2 != A) MOD 4: H3 = 0: NM(H2, H3) = A
      D3 = D3 + 1
    LOOP
    FOR I4 = 5 TO 3 STEP -.5
      FOR J5 = 1 TO 2
        GOTO 10000
        FNO = FREEFILE
        OPEN "o", #FNO, "gen2.txt"
        WRITE #FNO, A, "" + TIME$
        PRINT #FNO, OCT$(RND MOD 100000); TOTAL
        WRITE #FNO, SQR(ABS(.7)), SA$(5) + SA$(0)
        CLOSE #FNO
        OPEN "I", #FNO, "gen2.txt"
        INPUT #FNO, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
        CLOSE FNO
        KILL "gen2.txt"
        FNO = FREEFILE
        OPEN "o", #FNO, "gen3.txt"
        WRITE #FNO, FREEFILE, A$ + NAME$
        CLOSE #FNO
        OPEN "A", FNO, "gen3.txt": PRINT #FNO, LOF(FNO): CLOSE
        OPEN "I", #FNO, "gen3.txt"
        WHILE NOT EOF(FNO)
          LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
        WEND
        CLOSE FNO
        ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
        10000
    NEXT J5, I4
  NEXT
ELSE
  IF DOW(28, 9, 2000) THEN A$ = SPACE$((-NM(H2, H3)) MOD 6)
  IF NOT A > TOTAL THEN 10010
  10010
  10020 WRITE RND(Y)
END IF
ON ABS(LEFT$(LONG$, 84) = SA$(5)) MOD 4 GOSUB 9000, 9100, 9100
D6 = 0
DO
  IF SIN(TAN(B)) THEN ' block
    ON ABS(-B \ (ABS(B) + 1)) MOD 4 GOSUB 9100, 9000, 9000
  ELSEIF (LOG(ABS(C) + 1) - (X <> FREEFILE)) THEN GOSUB 9100
  ELSEIF (228. != C) + A THEN PRINT 0 ^ 2
    ON ABS(ASC(B$ + "x")) MOD 4 GOSUB 9000, 9000, 9100
    ON ABS((NOT C) OR RND) MOD 4 GOSUB 9000, 9000, 9000
  ENDIF
  D6 = D6 + 1
LOOP WHILE D6 < 4 AND NM(H2, H3)
FNO = FREEFILE
OPEN "o", #FNO, "gen4.txt"
PRINT #FNO, S$ + SA$(2); A + RND(0)
WRITE #FNO, B, ";&CA5"
PRINT #FNO, MID$(LONG$, -NA(2)); N2
CLOSE #FNO
OPEN "A", FNO, "gen4.txt": PRINT #FNO, LOF(FNO): CLOSE
OPEN "I", #FNO, "gen4.txt"
INPUT #FNO, S$, S$: S$ = LEFT$(S$, 20): S$ = RIGHT$(S$, 3)
CLOSE FNO
KILL "gen4.txt"
ENVIRON "NOVIKGEN6=8"
ON ABS(VAL(STR$(2))) MOD 4 GOSUB 9100, 9000, 9100
SWAP SA$(H4), A$: PRINT -(ERR + RND); NM(ABS(NM(H2, H3)) MOD 4, H3)
IF A THEN 10030
LINE INPUT B$: B$ = LEFT$(B$, 9)
10030 LET Y = SGN(B)
01004
10050 REM ""
PRINT "done"
END
9000 LONG$ = STRING$(255, "L")
  H4 = ABS(C MOD (ABS(NM(H2, H3)) + 1)) MOD 7: SA$(H4) = "X_%\5c"
  PRINT USING "Total # ####._!"; ATN(EXP(NM(H2, H3) MOD 40)); SGN(EXP(NA(8) MOD 40))
  RETURN
9100 A = NOT (-ABS(ABS(-NA(6))))
  H4 = ABS(A < 2) MOD 7: SA$(H4) = "(Y57)"
  FOR I8 = 0 TO 0
    IF TOTAL THEN H1 = ABS((NM(H2, H3) MOD (ABS(N2) + 1))) MOD 11: NA(H1) = 1 * 2 * (N2 MOD (ABS(770.29) + 1))
    PRINT USING "##.## _# ###"; (ABS(X)); ATN(EXP(N2 MOD 40)), NOT (-A)
    IF B MOD (ABS(C) + 1) THEN LONG$ = STRING$(255, "L"): LET Y = TOTAL - 4 > (SA$(1) <> S$)
  NEXT
  RETURN
