DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = 5. + A >= P1
DEF F2(P1, P2, P3) = 4
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT
LONG$ = STRING$(255, "L")
LONG$ = SPACE$(ABS(SA$(H4) = SA$(5)) MOD 256)
FOR I1 = 1 TO 1 STEP 1
  W2 = 0
  WHILE W2 < 3
    H4 = ABS((Y) * TOTAL) MOD 7: SA$(H4) = SPACE$(N2 MOD 6)
    PRINT
    ON ABS(NM(H2, H3)) MOD 4 GOSUB 9200, 9100, 9200
    W2 = W2 + 1
  WEND
  D3 = 0
  DO
    ON ABS(A$ >= T$) MOD 4 GOSUB 9100, 9100, 9200
    D4 = 0
    DO
      PRINT RIGHT$(SA$(0), .6); B$; (611. + C)
      IF SIN(X ^ 2) THEN 10000
      10000
      10010 PRINT -(TOTAL - C)
      D4 = D4 + 1
    LOOP WHILE D4 < 1 AND (-TOTAL) / (ABS(RND) + 1)
    D3 = D3 + 1
  LOOP UNTIL D3 >= 4 OR X - NM(H2, H3)
  ON ABS(NM(H2, H3) - NM(H2, H3)) MOD 4 GOSUB 9100, 9000, 9200
NEXT
LET N2 = NA(3)
FOR I5 = 3 TO 0 STEP (-1.5)
  ON ABS(TOTAL \ (ABS(NA(1)) + 1)) MOD 5 GOTO 10020, 10030, 01004
  IF F2(NA(1), B, TOTAL) THEN
    PRINT (-TOTAL ^ 1) MOD 997 ; SA$(H4) <> NAME$, SA$(0) + B$ + (SA$(2) + SA$(3)),
  ELSEIF SGN(VAL(OCT$(X MOD 100000))) THEN
    W6 = 0
    WHILE W6 < 1
      FNO = FREEFILE
      OPEN "O", #FNO, "gen1.txt"
      PRINT #FNO, STRING$(A MOD 5, ABS(NM(H2, H3)) MOD 256); NOT ABS(5) ^ .5
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      KILL "gen1.txt"
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, A$; NOT ("1c*z0(" <> T$)
      WRITE #FNO, Y MOD (ABS(-NA(10)) + 1), SA$(3)
      WRITE #FNO, SGN(8), "Z-7"
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      W6 = W6 + 1
    WEND
  ELSEIF C THEN
    IF 1 - NA(5) THEN
      OPEN "o", #5, "gen3.txt"
      WRITE #5, ASC(SA$(4) + "x"), STR$(-TOTAL)
      PRINT #5, T$; NAME$ < "bC"
      PRINT #5, HEX$((-NM(H2, H3)) MOD 100000); 1
      CLOSE #5
      OPEN "I", #5, "gen3.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 5
      KILL "gen3.txt"
    ELSEIF ABS((-A) != NM(H2, H3)) ^ .5 THEN
    ELSE
    END IF
    IF RND(0) + TOTAL THEN
      OPEN "w", #6, "gen4.txt"
      WRITE #6, ATN(-B ^ 2), STRING$(ABS((FREEFILE)) MOD 7, "")
      WRITE #6, NA(8) \ (ABS(NM(H2, H3)) + 1), S$
      PRINT #6, MID$(B$, A); 6 + N2
      CLOSE #6
      OPEN "I", #6, "gen4.txt"
      WHILE NOT EOF(6)
        LINE INPUT #6, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 6
      KILL "gen4.txt"
      WRITE RIGHT$("za_'B", Y), NOT LEN(LONG$)
    ELSEIF N2 * NM(H2, H3) OR SGN(NM(H2, H3) ^ 1) THEN
    END IF
  END IF
  IF NA(8) > 0 THEN
    RESTORE: READ C, B
    IF F1(C) THEN
      ON ABS(RND(0) / (ABS(NM(H2, H3)) + 1)) MOD 4 GOSUB 9100, 9100, 9000
      GOTO 10050
      10050
      1006.5 IF B - C THEN RANDOMIZE Y <> A
    ELSEIF (F1(-NM(H2, H3)) / (ABS(RND(0) = RND) + 1)) THEN H2 = ABS(-((B) AND NM(H2, H3))) MOD 4: H3 = 2: NM(H2, H3) = DOW(21, 7, ABS(RND(0)) MOD 500 + 1800)
      OPEN "O", #9, "gen5.txt"
      WRITE #9, -662., LEFT$(ENVIRON$("HOME"), 12)
      WRITE #9, CINT(-ERR), "A_1Y," + T$
      CLOSE #9
      OPEN "I", #9, "gen5.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 9
      KILL "gen5.txt"
    END IF
    PRINT NA(4) AND NM(H2, H3), A$;; NOT .3 MOD (ABS(NM(H2, H3)) + 1)
  ELSEIF INSTR(-ABS(C) ^ .5, LONG$, "*,B1'!:6") THEN
    GOSUB 9100
  ELSEIF ABS(-NA(5)) ^ .5 - NM(H2, H3) MOD (ABS(NA(10)) + 1) THEN
    GOTO 10070
    10070
    10080
    10090
  ELSE
    C = ABS(2 \ (ABS(Y) + 1)) ^ .5
  END IF
  LINE INPUT B$: B$ = LEFT$(B$, 9)
  10020 X = INSTR(N2 ^ 1 MOD 997, S$, "" + T$)
  10030
  01004 RESTORE: READ B$, N2
  NA(I5) = I5
NEXT
IF C - B THEN LONG$ = STRING$(255, "L"): IF DOW(4, 8, ABS(NA(1)) MOD 500 + 1800) THEN PRINT USING "Total ##.##_!"; TAND(B MOD 90), NM(H2, H3) \ (ABS(B) + 1); -F2(NOT Y, (N2), B)
FOR I7 = 3 TO 6
  W8 = 0
  WHILE W8 < 2 AND B - X
    SWAP NA(H1), C: NA(8) = 581.28 + 9 + LOG10(ABS(A) + 1)
    W8 = W8 + 1
  WEND
  H1 = ABS(C / (ABS(B) + 1)) MOD 11: NA(H1) = RND(5.15)
  RESTORE: READ NAME$, B
NEXT
IF NA(10) THEN 10100
10100 IF LEN(SA$(6)) THEN PRINT: ' a comment
01011
10120
PRINT "done"
END
9000 RESTORE: READ B, B, S$, B$
  GOTO 1013.5
  1013.5 PRINT: ' a comment
  10140
  10150 LONG$ = SPACE$(ABS(B) MOD 256)
  RETURN
9100 PRINT
  RETURN
9200 PRINT USING "####. ###x=###"; DOW(18, 3, 1999); FREEFILE
  ERR = 0: KILL "nosuch4.txt": IF TAN(B) MOD 997 THEN A = LEN(MID$(LONG$, C)): PRINT: ' a comment
  RETURN
