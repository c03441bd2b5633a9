DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = NM(ABS(NOT 2) MOD 4, H3)
DEF F2(P1) = A
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
REM "\A"
IF NM(H2, H3) THEN
  ON ABS(NA(5) * B) MOD 4 GOSUB 9200, 9000, 9100
  ON ABS(C * TOTAL) MOD 4 GOSUB 9200, 9000, 9100
  IF NOT Y THEN
    H1 = ABS(C \ (ABS(X) + 1)) MOD 11: NA(H1) = .3 MOD (ABS(.8 * (-RND(0))) + 1)
    IF N2 + N2 THEN
      PRINT USING "Total !"; "7Cba;c!5" + S$, "yC\5C%_2";
    ELSEIF NOT C * (A * (-Y)) THEN CLS
    ELSEIF C THEN
      NAME$ = LEFT$(SA$(H4) + (SA$(H4) + B$), 32)
    ELSE N2 = NOT ((NOT NM(H2, H3) ^ 3) OR ("?*_\" < LEFT$(LONG$, 76)))
    END IF
  ELSEIF (NOT N2 < NM(H2, H3)) MOD (ABS(X) + 1) THEN IF ABS(TOTAL) THEN SWAP S$, B$
    ON ABS(.5) MOD 4 GOSUB 9200, 9000, 9000
    FOR I1 = 1 TO 1
      OPEN "w", #5, "gen1.txt"
      PRINT #5, MID$(T$, A, 2.); F2(ERR)
      PRINT #5, "9 ?!?C.Y"; 2
      CLOSE #5
      OPEN "I", #5, "gen1.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 5
      KILL "gen1.txt"
      GOSUB 9100
      NA(I1) = I1
    NEXT
  ENDIF
ELSEIF RND THEN ERR = 0: KILL "nosuch0.txt"
  WRITE TOTAL - TOTAL; A$ + "8a1?+5_", COS(A)
  ON ABS(SGN(NA(9))) MOD 4 GOSUB 9000, 9200, 9200
ENDIF
ENVIRON "NOVIKGEN1=z#?"
H2 = ABS(A + FREEFILE) MOD 4: H3 = 0: NM(H2, H3) = SIN(-((-Y) + .3 + NM(H2, H3))): SWAP A$, NAME$
WRITE 0 >= A; LEFT$("", .1), LONG$
FNO = FREEFILE
OPEN "w", #FNO, "gen2.txt"
PRINT #FNO, LONG$; ASC(T$ + "x")
WRITE #FNO, NM(ABS(B) MOD 4, H3), LONG$
CLOSE #FNO
OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
OPEN "I", #FNO, "gen2.txt"
WHILE NOT EOF(FNO)
  LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
WEND
CLOSE FNO
KILL "gen2.txt"
GOSUB 9200
H2 = ABS(N2 MOD (ABS(ERR) + 1)) MOD 4: H3 = 4: NM(H2, H3) = ATN(SQR(ABS(X)) * (TOTAL + (X)))
LONG$ = STRING$(255, "L"): SWAP SA$(H4), T$
Y = SQR(ABS(9.))
RESTORE: READ B, N2, A
TOTAL = VAL(STR$(A + NA(2))) MOD 997
IF -N2 THEN
  T$ = LEFT$(LEFT$("Z5-b%)%", A) + (T$ + SA$(0)), 36)
  ON ABS(ABS(TOTAL)) MOD 4 GOSUB 9000, 9100, 9200
  ON ABS(N2 <= (FREEFILE)) MOD 4 GOSUB 9000, 9100, 9200
ELSEIF SQR(ABS(A)) * ((-8) / (ABS(Y) + 1)) THEN
  FOR I3 = 2 TO 4
    FOR I4 = 2 TO 4
      PRINT: GOSUB 9200: PRINT USING "Total \  \ # _# .## kg"; LCASE$(T$); (-TOTAL) * A; DOW(2, 2, 1999); RIGHT$(SA$(H4), 357.15);
    NEXT I4
    IF NA(2) THEN
      LET NAME$ = SPACE$((-NM(H2, H3)) MOD 6)
      ON ABS(NA(0)) MOD 4 GOSUB 9100, 9100, 9200
    ELSE
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      WRITE #FNO, C, B$ + SA$(H4)
      WRITE #FNO, X, "a-y;b7"
      PRINT #FNO, SA$(0); 428
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, B$, S$: B$ = LEFT$(B$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      KILL "gen3.txt"
      FNO = FREEFILE
      OPEN "o", #FNO, "gen4.txt"
      PRINT #FNO, S$ + SA$(H4); VAL(STR$(6))
      WRITE #FNO, -NA(ABS(A) MOD 11), MID$("6?", 8.10, NOT (-A))
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, B$, NAME$: B$ = LEFT$(B$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
    END IF
    ON ABS(ABS(NM(H2, H3))) MOD 4 GOSUB 9200, 9000, 9200
    NA(I3) = I3
  NEXT I3
ELSEIF TOTAL THEN
ENDIF
PRINT "done"
END
9000 IF -(Y + Y) THEN PRINT USING "###"; SIN(NA(2) ^ 1)
  H1 = ABS(SQR(ABS(N2))) MOD 11: NA(H1) = SGN(-((NOT (-A)) + (N2 - .4)))
  RETURN
9100 IF ATN(EXP(NM(H2, H3) MOD 40)) THEN PRINT
  RETURN
9200 IF B * (-B) THEN PRINT 2 MOD (ABS(Y) + 1)
  RETURN
