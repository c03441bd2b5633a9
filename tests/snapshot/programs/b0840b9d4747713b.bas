DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
C = -9
IF B THEN
  B = ATN(-(NM(H2, H3) - (-X)))
ELSEIF LOG10(ABS(SGN(NA(2))) + 1) THEN
  NA(1) = ATN(A MOD (ABS(NA(8)) + 1) + NA(ABS((NOT 456.)) MOD 11))
  IF -ABS((Y)) THEN ' block
    D1 = 0
    DO
      WRITE N2, SA$(2); LONG$
      GOTO 10000
      REM ""
      10000
      D1 = D1 + 1
    LOOP UNTIL D1 >= 1 OR TOTAL \ (ABS(TOTAL) + 1)
    D2 = 0
    DO
      D2 = D2 + 1: IF D2 > 1 THEN EXIT DO
      OPEN "w", #6, "gen1.txt"
      WRITE #6, -(NA(2) AND NM(H2, H3)), RTRIM$(SA$(H4))
      PRINT #6, "?*2"; N2
      CLOSE #6
      OPEN "I", #6, "gen1.txt"
      WHILE NOT EOF(6)
        LINE INPUT #6, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 6
      KILL "gen1.txt"
    LOOP
  ELSE
    ON ABS(941.) MOD 4 GOSUB 9000, 9200, 9000
    OPEN "O", #4, "gen2.txt"
    PRINT #4, LCASE$(""); 5
    PRINT #4, A$ + S$; A + NA(6)
    CLOSE #4
    OPEN "I", #4, "gen2.txt"
    INPUT #4, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
    CLOSE 4
    KILL "gen2.txt"
  END IF
ELSEIF (NOT Y MOD (ABS(TOTAL) + 1)) - ((A) - FREEFILE) THEN
END IF
D3 = 0
DO
  W4 = 0
  WHILE W4 < 4 AND TOTAL * B
    B = SGN(Y + SGN(TOTAL ^ 3))
    RESTORE: READ C, B, X, A, B
    W4 = W4 + 1
  WEND
  D3 = D3 + 1
LOOP UNTIL D3 >= 3 OR RND MOD (ABS(NA(6)) + 1)
WRITE
PRINT RND(N2); TOTAL + TOTAL;; NM(H2, H3)
ON ABS(A <> TOTAL) MOD 4 GOSUB 9100, 9000, 9100
OPEN "o", #7, "gen3.txt"
PRINT #7, SA$(3) + NAME$; ERR <= C
PRINT #7, "53*018(" + A$; 672. - B
CLOSE #7
OPEN "I", #7, "gen3.txt"
WHILE NOT EOF(7)
  LINE INPUT #7, NAME$: NAME$ = LEFT$(NAME$, 20)
WEND
CLOSE 7
ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
ON ABS(NA(2)) MOD 4 GOSUB 9100, 9000, 9200
ON ABS(LOG(ABS((A)) + 1)) MOD 4 GOSUB 9200, 9000, 9200
IF RND(0) THEN
  W5 = 0
  WHILE W5 < 4
    ON ABS(DOW(27, 10, 2000)) MOD 4 GOSUB 9000, 9100, 9200
    NA(8) = ATN((X * TIMER - INSTR(TIMER, "", S$)))
    W5 = W5 + 1
  WEND
ELSE A = NA(4)
  ON ABS(-NA(8) * 5) MOD 4 GOSUB 9100, 9200, 9200
  PRINT USING "Total &|&"; SA$(1) + "Y'*?"
END IF
IF -RND(NOT Y) THEN
  NA(3) = ABS(.6)
  IF INSTR(-X, A$, NAME$) THEN
    D6 = 0
    DO
      PRINT;: LET B$ = NAME$
      D6 = D6 + 1
    LOOP WHILE D6 < 4 AND NA(5)
    IF NA(9) + NM(H2, H3) THEN X = NM(ABS(Y - C) MOD 4, H3)
    IF (6.5) THEN GOSUB 9200
  ELSEIF NA(0) THEN
    RESTORE: FOR R7 = 0 TO 3: READ NA(R7): NEXT R7
    GOSUB 9100
  ELSEIF X THEN LET X = FIX(.5)
  END IF
  W8 = 0
  WHILE W8 < 3
    IF ABS(X) ^ .5 THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen4.txt"
      WRITE #FNO, -ATN(VAL(SA$(H4))), CHR$(ABS(C) MOD 256)
      PRINT #FNO, ""; 779.2
      PRINT #FNO, MID$(A$, C, 766); INSTR("", SA$(2))
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      KILL "gen4.txt"
      ON ABS(149) MOD 4 GOSUB 9000, 9000, 9000
      OPEN "w", #6, "gen5.txt"
      WRITE #6, VAL(STR$((NM(H2, H3)))), STR$(6.)
      PRINT #6, A$ + "B_b+a5"; .6
      WRITE #6, (DOW(26, 7, 1)), ""
      CLOSE #6
      OPEN "I", #6, "gen5.txt"
      INPUT #6, A$, NAME$: A$ = LEFT$(A$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 6
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF N2 THEN
      ON ABS(NM(H2, H3) = NA(10)) MOD 4 GOSUB 9200, 9000, 9200
    ELSEIF NA(0) THEN LONG$ = T$
    ELSE
    END IF
    W8 = W8 + 1
  WEND
ELSEIF ATN((A) ^ 2) + (TOTAL <> N2) THEN
ELSEIF N2 THEN
  ON ABS(Y + (NOT A)) MOD 4 GOSUB 9100, 9000, 9100
END IF
ON ABS(NM(ABS(NOT 832.) MOD 4, H3)) MOD 4 GOSUB 9000, 9100, 9000
IF (-NA(2)) \ (ABS(NA(7)) + 1) THEN LONG$ = ENVIRON$("NOVIKGEN1"): RESTORE: READ S$, X
ON ABS(SIN(EXP(715.73 MOD 40))) MOD 4 GOSUB 9200, 9200, 9100
PRINT "done"
END
9000 SWAP NA(H1), N2
  IF SGN(RND(0) ^ 1) THEN ' block
    PRINT USING "Total .## _# !|##.##_!"; B; SA$(5), -ABS(A) ^ .5, ABS(4.52) ^ .5
  ELSEIF (TAND((-.4 \ (ABS(X) + 1)) MOD 90)) THEN RESTORE: FOR R9 = 0 TO 5: READ NA(R9): NEXT R9
    D10 = 0
    DO WHILE D10 < 1 AND (-LEN(B$))
      IF LOG10(ABS(-TOTAL) + 1) THEN H1 = ABS(NOT ABS(-TOTAL)) MOD 11: NA(H1) = -B: WRITE SA$(H4), SA$(5); S$
      IF 3 THEN 10010
      10010
      10020
      D10 = D10 + 1
    LOOP
    ON ABS((C) + (C)) MOD 4 GOSUB 9200, 9100, 9200
  ELSEIF B MOD (ABS(X) + 1) MOD (ABS(DOW(8, 9, 1999)) + 1) THEN
    WRITE LEFT$(COMMAND$, 6), C + (-9.); "+"
  END IF
  ON ABS(-(NA(3) + X)) MOD 4 GOSUB 9200, 9100, 9200
  RETURN
9100 PRINT USING "Total \  \ \  \x=\  \"; T$ + " cC."
  PRINT T$ + "XAyZyYZ4"; NM(H2, H3) ; RND
  W11 = 0
  WHILE W11 < 2 AND 43 * A
    SWAP A, TOTAL: LINE INPUT T$: T$ = LEFT$(T$, 9)
    PRINT USING "#_!"; NAME$ <> B$; TOTAL = RND
    FOR I12 = 3 TO 5
      B = (NOT ERR != NA(5)) \ (ABS(N2 = 460) + 1)
      LONG$ = SPACE$(ABS(NOT ABS(N2)) MOD 256)
      FNO = FREEFILE
      OPEN "w", #FNO, "gen6.txt"
      PRINT #FNO, STRING$(NM(H2, H3) MOD 5, ABS(NOT .1) MOD 256); X MOD (ABS(ERR) + 1)
      PRINT #FNO, A$ + S$; (Y)
      CLOSE #FNO
      OPEN "A", FNO, "gen6.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen6.txt"
      INPUT #FNO, NAME$, B$: NAME$ = LEFT$(NAME$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
    NEXT
    W11 = W11 + 1
  WEND
  C = NM(ABS(3) MOD 4, H3) <= ABS(N2)
  RETURN
9200 X = A
  H1 = ABS(N2) MOD 11: NA(H1) = ABS(SQR(ABS(4.59))) ^ .5
  D13 = 0
  DO
    D13 = D13 + 1: IF D13 > 2 THEN EXIT DO
    IF ABS(.2) THEN
      A = N2
    ELSE
      PRINT: ' a comment
      A = 5.55555555: WRITE SA$(4); NA(ABS(5.) MOD 11), FREEFILE
    END IF
  LOOP
  SWAP S$, NAME$: IF NA(ABS(B) MOD 11) THEN INPUT "Value"; N2, S$: PRINT: PRINT FREEFILE > TIMER;; N2 + A;ABS(.3) ^ .5
  RETURN
