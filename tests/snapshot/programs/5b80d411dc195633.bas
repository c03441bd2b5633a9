DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
H1 = ABS(ATN(VAL(A$))) MOD 11: NA(H1) = ((":/ZX),'" < S$) - B) MOD 997: IF TOTAL THEN PRINT USING "\\"; LEFT$(ENVIRON$(TOTAL), 9); "", NAME$: WRITE: A = 2.33333333: TOTAL = N2
H2 = ABS(B + (-NA(9))) MOD 4: H3 = 0: NM(H2, H3) = (NOT ("A&0*." <> NAME$)) <> NA(0)
D1 = 0
DO UNTIL D1 >= 1 OR NA(6) + NA(2)
  H1 = ABS(ABS(TOTAL)) MOD 11: NA(H1) = ABS(LOG(ABS(B) + 1))
  D2 = 0
  DO UNTIL D2 >= 2 OR (-SIND(.3))
    WRITE 4.15; LOG(ABS(B) + 1)
    SWAP NA(H1), X: IF (NOT TAND(N2 MOD 90)) THEN PRINT USING ".##"; ABS(RND(0)), -TOTAL * (X)
    PRINT: ' a comment
    D2 = D2 + 1
  LOOP
  D1 = D1 + 1
LOOP
ON ABS(X) MOD 4 GOSUB 9000, 9000, 9000
IF FREEFILE THEN
  PRINT "4!B;C'!%", B$ + MID$("6*!4a0a", NM(H2, H3))
ELSEIF LOG10(ABS(X) + 1) ^ 3 THEN
ELSE
  C = ("b8z-" = "4_1'+%/") / (ABS(C >= B) + 1)
  PRINT CHR$(ABS(TOTAL) MOD 256) + RTRIM$(NAME$);; NA(5) + X;; -INSTR(0, "3+.1(;", "")
ENDIF
W3 = 0
WHILE W3 < 3
  W4 = 0
  WHILE W4 < 2 AND Y + N2
    ON ABS(N2 MOD (ABS(NA(0)) + 1)) MOD 4 GOSUB 9200, 9200, 9200
    REM "1)"
    W4 = W4 + 1
  WEND
  W3 = W3 + 1
WEND
ON ABS(CINT(NA(6))) MOD 4 GOSUB 9000, 9100, 9000
X = ERR
H2 = ABS(A + 2) MOD 4: H3 = 4: NM(H2, H3) = (ABS(X)) MOD (ABS(.1 * A) + 1)
OPEN "w", #9, "gen1.txt"
PRINT #9, T$; NOT (-0 / (ABS(93.) + 1))
CLOSE #9
OPEN "I", #9, "gen1.txt"
INPUT #9, A$, S$: A$ = LEFT$(A$, 20): S$ = RIGHT$(S$, 3)
CLOSE 9
KILL "gen1.txt"
SWAP B, C: N2 = ATN(NM(ABS(X) MOD 4, H3) + (C - FREEFILE)): LET X = SQR(ABS(-TOTAL)): A = FREEFILE: PRINT USING "#"; VAL(STR$(N2)); SIN(EXP(B MOD 40)); RND \ (ABS(Y) + 1), NOT .4
Y = RND(RND / (ABS(TOTAL) + 1))
IF -ABS(X) THEN PRINT A$; 2.; NA(2)
PRINT "done"
END
9000 RESTORE: FOR R5 = 0 TO 5: READ NA(R5): NEXT R5
  T$ = HEX$(B MOD 100000)
  W6 = 0
  WHILE W6 < 2
    H1 = ABS(TOTAL) MOD 11: NA(H1) = B: GOSUB 9100
    FOR I7 = 2 TO 6
      ON ABS(5 - .7) MOD 4 GOSUB 9100, 9100, 9200
    NEXT I7
    IF NM(H2, H3) THEN
      ON ABS(-(-9) / (ABS(TOTAL) + 1)) MOD 4 GOSUB 9200, 9200, 9200
      ON ABS((-TOTAL) \ (ABS(NM(H2, H3)) + 1)) MOD 4 GOSUB 9100, 9200, 9100
    ELSEIF N2 * X != (NA(10) MOD (ABS(B) + 1)) THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, STRING$(ABS(NM(H2, H3)) MOD 7, ")2*"); ABS(-B) ^ .5
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
    ELSEIF NM(H2, H3) THEN
      OPEN "w", #9, "gen3.txt"
      PRINT #9, B$; -N2
      PRINT #9, SA$(H4) + ""; VAL(STR$(.1))
      CLOSE #9
      OPEN "I", #9, "gen3.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 9
      KILL "gen3.txt"
      FNO = FREEFILE
      OPEN "w", #FNO, "gen4.txt"
      PRINT #FNO, LEFT$(ENVIRON$("HOME"), 12); VAL(STR$(TOTAL))
      PRINT #FNO, A$; N2 + A
      WRITE #FNO, N2 + N2, STRING$(2, "b")
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, A$, T$: A$ = LEFT$(A$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen4.txt"
    ELSE
      WRITE NA(7) / (ABS(C) + 1)
      OPEN "w", #4, "gen5.txt"
      PRINT #4, SA$(5) + SA$(H4); ((-NA(7)) < NA(10))
      PRINT #4, B$; (-NM(H2, H3)) \ (ABS(RND(0)) + 1)
      PRINT #4, STRING$(2, "a"); -RND
      CLOSE #4
      OPEN "I", #4, "gen5.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 4
      KILL "gen5.txt"
    END IF
    W6 = W6 + 1
  WEND
  RETURN
9100 GOSUB 9200
  ON ABS((-RND) + (6.53)) MOD 4 GOSUB 9200, 9200, 9200
  FOR I8 = 1 TO 1
    FOR J9 = 1 TO 3
      OPEN "w", #8, "gen6.txt"
      PRINT #8, "X"; ATN(VAL(A$))
      WRITE #8, ABS(NM(H2, H3)) ^ .5, SA$(5) + SA$(H4)
      PRINT #8, S$; -NM(ABS(4) MOD 4, H3)
      CLOSE #8
      OPEN "I", #8, "gen6.txt"
      WHILE NOT EOF(8)
        LINE INPUT #8, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 8
      KILL "gen6.txt"
  NEXT J9, I8
  ON ABS(-ABS(NOT (-NM(H2, H3)))) MOD 4 GOSUB 9200, 9200, 9200
  RETURN
9200 ERR = 0: KILL "nosuch1.txt"
  RETURN
