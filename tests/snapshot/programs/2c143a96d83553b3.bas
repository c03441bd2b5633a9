DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = SGN(FREEFILE * (-P3))
DEF F2(P1, P2) = (NM(H2, H3)) / (ABS(-NM(H2, H3)) + 1) - B
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(SQR(ABS(NM(H2, H3)))) MOD 4 GOSUB 9100, 9000, 9200
IF RND(NA(4)) THEN
  ON ABS(114 - NM(H2, H3)) MOD 4 GOSUB 9200, 9100, 9000
ELSEIF F1(-X, B, NM(H2, H3)) THEN LONG$ = STRING$(255, "L")
  ON ABS(-ABS(8)) MOD 4 GOSUB 9200, 9000, 9000
END IF
BEEP
D1 = 0
DO UNTIL D1 >= 4 OR B - C
  GOTO 10000
  IF SA$(H4) <> "" THEN
    ON ABS(ATN(VAL(LONG$))) MOD 4 GOSUB 9100, 9000, 9100
    FOR I2 = 2 TO 5
      H4 = ABS(TOTAL) MOD 7: SA$(H4) = LEFT$(DATE$ + " x3" + (NAME$ + SA$(1)), 37): H2 = ABS(TOTAL - N2) MOD 4: H3 = 3: NM(H2, H3) = -TOTAL: PRINT;
      ON ABS(SGN(TAN(.6))) MOD 4 GOSUB 9100, 9000, 9100
      GOSUB 9100
    NEXT
  ELSEIF Y THEN
    FOR I3 = 2 TO 3
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      PRINT #FNO, "X;+2" + "a7xz83+"; TOTAL
      PRINT #FNO, LEFT$(ENVIRON$(5), 9); NA(0)
      WRITE #FNO, LOG(ABS(-Y) + 1), CHR$(ABS(TOTAL) MOD 256)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen1.txt"
    NEXT
  ELSE
    SWAP TOTAL, A
    W4 = 0
    WHILE W4 < 3 AND F2(-B, FREEFILE)
      ON ABS(N2 \ (ABS(NOT B) + 1)) MOD 4 GOSUB 9200, 9200, 9200
      GOTO 10030
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      WRITE #FNO, B MOD (ABS(N2) + 1), DATE$
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      KILL "gen2.txt"
      10030 PRINT
      W4 = W4 + 1
    WEND
  ENDIF
  10000 WRITE INSTR(NA(9), LONG$, A$); SGN(X); SIN(EXP(5. MOD 40))
  10010 PRINT USING "& _# .## _# .##_!"; RIGHT$(TIME$, -X); ABS(NA(10)) ^ .5
  10020
  D1 = D1 + 1
LOOP
PRINT OCT$(FREEFILE MOD 100000) + LEFT$(ENVIRON$(TOTAL), 9) ; "!2x" + SA$(5) + LEFT$(COMMAND$, 6)
GOSUB 9100
ON ABS(TIMER * X) MOD 4 GOSUB 9100, 9100, 9100
RANDOMIZE N2 OR A
PRINT "done"
END
9000 Y = (TIME$ >= A$) + (-FREEFILE)
  RETURN
9100 PRINT -ABS(-1);
  RETURN
9200 PRINT USING "Total ##.##x=\\|####."; ABS(C)
  H2 = ABS(ATN((NM(H2, H3)) ^ 1)) MOD 4: H3 = 3: NM(H2, H3) = ATN((-NA(2)) + SQR(ABS(NA(7))))
  RETURN
