DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = NA(ABS(X + 8) MOD 11)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(A != 4.32) MOD 4 GOSUB 9100, 9000, 9000
T$ = LEFT$(SA$(6) + "C:zC268", 21)
ON ABS(RND(X)) MOD 4 GOSUB 9000, 9200, 9000
NAME$ = LEFT$(")!" + SA$(H4) + SA$(6), 38)
ON ABS(.2 * .9) MOD 4 GOSUB 9200, 9000, 9100
PRINT SA$(5) + SA$(1) + "" ; SIN(N2 ^ 3), SA$(H4) + NAME$
IF ABS(TOTAL) ^ .5 THEN
  ON ABS(SQR(ABS(TOTAL))) MOD 4 GOTO 10000, 10010
  FOR I1 = 3 TO 1 STEP -.5
    FOR J2 = 1 TO 1
      OPEN "O", #7, "gen1.txt"
      WRITE #7, Y - TOTAL, STRING$(B MOD 5, ABS(N2) MOD 256)
      WRITE #7, C = N2, SA$(H4)
      CLOSE #7
      OPEN "I", #7, "gen1.txt"
      INPUT #7, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 7
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      ON ABS(N2 * B) MOD 4 GOSUB 9000, 9100, 9000
      OPEN "w", #3, "gen2.txt"
      PRINT #3, LEFT$(ENVIRON$("HOME"), 12); DOW(22, 11, 1999)
      CLOSE #3
      OPEN "I", #3, "gen2.txt"
      WHILE NOT EOF(3)
        LINE INPUT #3, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 3
      KILL "gen2.txt"
  NEXT J2, I1
  GOSUB 9200
  10000 NA(0) = Y + (8.6) = C
  10010 WRITE TOTAL
ELSEIF RND(SQR(ABS(C))) THEN
  RANDOMIZE (TOTAL) + FREEFILE
ELSE ERR = 0: KILL "nosuch1.txt"
END IF
IF SIN(TAN(514)) THEN GOSUB 9100
ON ABS(TOTAL / (ABS(7.) + 1)) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(LOG(ABS(NOT Y) + 1)) MOD 4 GOSUB 9200, 9200, 9000
LONG$ = STRING$(255, "L"): PRINT
FOR I3 = 3 TO 4 STEP 1
  W4 = 0
  WHILE W4 < 1 AND SGN(A)
    FNO = FREEFILE
    OPEN "w", #FNO, "gen3.txt"
    PRINT #FNO, "9XY_7/"; ATN(VAL("7"))
    WRITE #FNO, SGN(VAL("9*y")), B$
    CLOSE #FNO
    OPEN "I", #FNO, "gen3.txt"
    WHILE NOT EOF(FNO)
      LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
    WEND
    CLOSE FNO
    ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
    ON ABS(NM(H2, H3) - 9) MOD 4 GOSUB 9200, 9000, 9000
    ON ABS(2.82) MOD 4 GOSUB 9000, 9100, 9200
    W4 = W4 + 1
  WEND
  ON ABS(LOG10(ABS(-X) + 1)) MOD 4 GOSUB 9000, 9200, 9000
  NA(I3) = I3
NEXT I3
PRINT "done"
END
9000 IF (NA(9) - A) THEN SWAP NA(H1), Y
  GOTO 10020
  10020 B = (A <> NM(H2, H3)) > SGN(-Y)
  RETURN
9100 GOSUB 9200
  RETURN
9200 SWAP Y, A
  IF SQR(ABS(A)) THEN
    LET C = (N2)
  ELSEIF CHR$(ABS(Y) MOD 256) < LEFT$(ENVIRON$(C), 9) THEN
    FOR I5 = 2 TO 2 STEP -.5
      OPEN "o", #6, "gen4.txt"
      WRITE #6, 3 + TOTAL, SA$(H4)
      PRINT #6, MID$(T$, X, TIMER); INSTR(B, T$, SA$(2))
      CLOSE #6
      OPEN "A", 6, "gen4.txt": PRINT #6, LOF(6): CLOSE
      OPEN "I", #6, "gen4.txt"
      INPUT #6, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 6
      KILL "gen4.txt"
      NA(0) = 661
      OPEN "w", #8, "gen5.txt"
      PRINT #8, LEFT$(COMMAND$, 6); LOG(ABS(N2) + 1)
      PRINT #8, LTRIM$(SA$(5)); NM(H2, H3)
      WRITE #8, 7.10, LEFT$(LONG$, 4.43)
      CLOSE #8
      OPEN "I", #8, "gen5.txt"
      INPUT #8, B$, T$: B$ = LEFT$(B$, 20): T$ = RIGHT$(T$, 3)
      CLOSE 8
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    NEXT
  ELSEIF DOW(11, 12, 9999) < B THEN WRITE ATN(VAL(SA$(5))); (N2), Y + C
  END IF
  PRINT
  RETURN
