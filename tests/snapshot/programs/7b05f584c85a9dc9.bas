DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
FOR I1 = 3 TO 4
  FOR J2 = 1 TO 1
    D3 = 0
    DO UNTIL D3 >= 2 OR 272.77
      SWAP S$, B$: LONG$ = SPACE$(ABS(SQR(ABS(X))) MOD 256)
      FNO = FREEFILE
      OPEN "O", #FNO, "gen1.txt"
      WRITE #FNO, N2 / (ABS(.8) + 1), STRING$(C MOD 5, ABS(-Y) MOD 256)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      ON ABS(.3 / (ABS(-ERR) + 1)) MOD 4 GOSUB 9000, 9000, 9000
      D3 = D3 + 1
    LOOP
NEXT J2, I1
H2 = ABS(NOT ABS(X)) MOD 4: H3 = 2: NM(H2, H3) = 135.86
LONG$ = STRING$(ABS(A) MOD 7, B$) + SPACE$(NM(H2, H3) MOD 6)
IF DOW(20, 10, 9999) THEN
  IF A THEN
    GOSUB 9000
    WRITE NM(H2, H3), N2 - 874, DATE$ + NAME$
  ELSEIF INT(NA(7) > B) THEN ERR = 0: KILL "nosuch6.txt"
    IF DOW(23, 9, 1) THEN
      ON ABS(X <> X) MOD 4 GOSUB 9000, 9000, 9000
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      PRINT #FNO, "!8"; N2
      PRINT #FNO, "6Bb" + NAME$; (-NM(H2, H3)) / (ABS(NOT B) + 1)
      WRITE #FNO, 9 >= Y, UCASE$(TIME$)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      PRINT USING "Total &x=###x=# kg"; SA$(4) + S$; Y MOD (ABS(A) + 1), ERR = (-NA(3)): PRINT: ' a comment
    END IF
    ON ABS(NA(10) MOD (ABS(TIMER) + 1)) MOD 4 GOSUB 9000, 9000, 9000
  END IF
  NA(1) = SGN(EXP((NOT (-(FREEFILE >= Y))) MOD 40)): INPUT "Value"; N2, NAME$
  ON ABS(-NM(ABS(A) MOD 4, H3)) MOD 4 GOSUB 9000, 9000, 9000
ELSEIF ATN(TOTAL ^ 3) \ (ABS(NA(7)) + 1) THEN RANDOMIZE (NA(9)) - TOTAL
  ON ABS(-(NOT N2) ^ 2) MOD 4 GOSUB 9000, 9000, 9000
  GOSUB 9000
ELSEIF N2 MOD (ABS(A) + 1) - X / (ABS(A) + 1) THEN
  ON ABS(ATN(EXP(7 MOD 40))) MOD 4 GOSUB 9000, 9000, 9000
ELSE
  ON ABS(ASC(SA$(6) + "x")) MOD 4 GOSUB 9000, 9000, 9000
  ON ABS(A ^ 3 MOD 997) MOD 4 GOSUB 9000, 9000, 9000
ENDIF
H2 = ABS((NOT N2) + (-C)) MOD 4: H3 = 1: NM(H2, H3) = NM(H2, H3)
ON ABS(ABS(B)) MOD 4 GOSUB 9000, 9000, 9000
FNO = FREEFILE
OPEN "O", #FNO, "gen3.txt"
WRITE #FNO, X, NAME$ + NAME$
PRINT #FNO, T$; (A)
PRINT #FNO, DATE$ + A$; NM(H2, H3)
CLOSE #FNO
OPEN "I", #FNO, "gen3.txt"
WHILE NOT EOF(FNO)
  LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
WEND
CLOSE FNO
ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
IF (X \ (ABS(Y) + 1)) THEN ' block
  GOSUB 9000: A = ((N2) + N2) MOD (ABS(NOT A * (337.43)) + 1)
  LONG$ = SPACE$(ABS(NOT 1. - X) MOD 256): PRINT
  D4 = 0
  DO UNTIL D4 >= 4 OR INSTR(S$, SA$(4))
    H2 = ABS(TIMER) MOD 4: H3 = 4: NM(H2, H3) = LOG10(ABS(5 + N2) + 1): C = (NM(H2, H3) AND 9) / (ABS(((RND(0)) OR B)) + 1)
    D4 = D4 + 1
  LOOP
ELSEIF RND(VAL(STR$(ERR))) THEN SWAP A$, B$
  ON ABS(C <> 3) MOD 4 GOSUB 9000, 9000, 9000
ELSE
  LET TOTAL = FIX(LEFT$(LONG$, 93) >= S$)
  ERR = 0: KILL "nosuch0.txt": LET A$ = LEFT$(LONG$, 27)
END IF
ENVIRON "NOVIKGEN4=c-;%?"
ON ABS(Y) MOD 4 GOSUB 9000, 9000, 9000
FOR I6 = 1 TO 0 STEP -1
  W7 = 0
  WHILE W7 < 1
    NA(5) = SGN(ABS(TOTAL / (ABS(A) + 1)) ^ .5)
    W7 = W7 + 1
  WEND
  NA(10) = -LOG(ABS(NA(ABS(NA(7)) MOD 11)) + 1)
NEXT I6
ON ABS(0.) MOD 4 GOSUB 9000, 9000, 9000
IF SGN(VAL(TIME$)) THEN
  A = 9.11111111
  PRINT "%*", "5 '" + SA$(2) + LEFT$(T$, 0.);ABS(NM(H2, H3))
ELSEIF ATN(C ^ 3) - (N2 + NA(3)) THEN
  S$ = SPACE$(Y MOD 6)
ELSEIF X THEN IF FIX((B)) THEN CLS
  W8 = 0
  WHILE W8 < 1 AND NM(H2, H3) >= NA(0)
    W9 = 0
    WHILE W9 < 1 AND TOTAL
      ON ABS(DOW(7, 4, 9999)) MOD 4 GOSUB 9000, 9000, 9000
      IF ABS(Y) ^ .5 THEN RANDOMIZE NM(H2, H3): S$ = STRING$(ABS(NM(H2, H3)) MOD 7, LEFT$(ENVIRON$("HOME"), 12))
      W9 = W9 + 1
    WEND
    W8 = W8 + 1
  WEND
  IF ASC(LEFT$(LONG$, 29) + "x") THEN
    ON ABS(NA(5)) MOD 4 GOSUB 9000, 9000, 9000
  ELSEIF (-LEN(S$)) - NM(ABS(NM(H2, H3)) MOD 4, H3) THEN
    IF (TAND((-ERR) MOD 90)) THEN ' block
      FNO = FREEFILE
      OPEN "O", #FNO, "gen4.txt"
      PRINT #FNO, SA$(1); -NM(H2, H3) / (ABS(NOT B) + 1)
      CLOSE #FNO
      OPEN "A", FNO, "gen4.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "w", #1, "gen5.txt"
      PRINT #1, NAME$; (-B) / (ABS(33.92) + 1)
      WRITE #1, (8. <= TOTAL), T$ + SA$(H4)
      WRITE #1, NM(H2, H3) + (-B), SA$(H4)
      CLOSE #1
      OPEN "I", #1, "gen5.txt"
      INPUT #1, A$, NAME$: A$ = LEFT$(A$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 1
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF ATN(VAL(LEFT$(COMMAND$, 6))) THEN
      ON ABS(.9) MOD 4 GOSUB 9000, 9000, 9000
    ELSE
      ERR = 0: KILL "nosuch1.txt"
    END IF
  ELSEIF INSTR("#_0(:", SA$(1)) THEN WRITE
    OPEN "o", #1, "gen6.txt"
    WRITE #1, B AND NM(H2, H3), LEFT$(ENVIRON$(586.61), 9)
    WRITE #1, 336 + ERR, DATE$ + S$
    CLOSE #1
    OPEN "I", #1, "gen6.txt"
    WHILE NOT EOF(1)
      LINE INPUT #1, T$: T$ = LEFT$(T$, 20)
    WEND
    CLOSE 1
    ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
    ON ABS(ABS(-Y) ^ .5) MOD 4 GOSUB 9000, 9000, 9000
  END IF
ELSE
END IF
ON ABS((-X) < 1) MOD 4 GOSUB 9000, 9000, 9000
PRINT INSTR(SA$(1), "\_A&,)");; B$ + ("279#" + SA$(H4))
PRINT "done"
END
9000 IF ERR - (NOT B) THEN TOTAL = INSTR(X, SA$(H4), A$) + 5
  PRINT RIGHT$(LONG$, Y) ; SA$(H4) + MID$("#\&&a", .2);A$,
  IF NM(H2, H3) THEN PRINT LONG$;; SA$(5)
  RETURN
