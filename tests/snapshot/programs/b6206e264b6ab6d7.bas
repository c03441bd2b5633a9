DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = TAND(("c0+;a9C&" = "%:y4") MOD 90)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
WRITE "z- #YX0Y", LEN(B$)
PRINT INT((B)), Y;LEFT$(ENVIRON$(-Y), 9);
W1 = 0
WHILE W1 < 4 AND N2
  IF (-TIMER) MOD (ABS((X)) + 1) THEN
    PRINT SQR(ABS(-NM(H2, H3)));; A$ + " z71" + ("1?*1" + "/332_"): H2 = ABS(RND(NA(5))) MOD 4: H3 = 3: NM(H2, H3) = LOG(ABS(INSTR(B$, T$)) + 1)
    W2 = 0
    WHILE W2 < 4
      PRINT B \ (ABS(C) + 1), Y ^ 2 MOD 997;; "%%:9Y*y"
      IF F1(C, -NM(H2, H3)) THEN PRINT CHR$(ABS(A) MOD 256)
      W2 = W2 + 1
    WEND
    PRINT USING "Total ###_!"; FREEFILE + 2.; ATN(TAN(NOT C)); -(3 - NM(H2, H3))
  ELSEIF INSTR(LOG(ABS(X) + 1), LONG$, "C(yY") THEN
  ELSEIF SA$(H4) = HEX$(A MOD 100000) THEN
    LET A$ = LEFT$(T$ + SA$(4) + "%Y4x!+Y+", 39): PRINT MID$(SA$(H4), X, RND(0)); X;
    IF -(A = NM(H2, H3)) THEN PRINT: ' a comment
  END IF
  H2 = ABS(1.) MOD 4: H3 = 4: NM(H2, H3) = 4.78
  PRINT USING "Total ##.## \\ _# .##"; C \ (ABS(-B) + 1); "X3*-z01"
  W1 = W1 + 1
WEND
FOR I3 = 1 TO 2
  FOR J4 = 1 TO 1
    N2 = SQR(ABS(C / (ABS(2.74) + 1)))
    D5 = 0
    DO UNTIL D5 >= 3 OR (-2) / (ABS(NM(H2, H3)) + 1)
      IF NA(8) THEN WRITE: INPUT "Value"; A, NAME$
      D5 = D5 + 1
    LOOP
    H4 = ABS(FREEFILE > A) MOD 7: SA$(H4) = LEFT$(NAME$ + A$ + LEFT$(COMMAND$, 6), 34)
NEXT J4, I3
IF F1(NM(H2, H3), B) THEN A = ABS(.6) ^ .5 > (3 != A): SWAP NA(H1), X
PRINT USING "Total ### _# !x=.##_!"; RND((TOTAL)); ",-Za+"; 2. MOD (ABS(ERR) + 1);: TOTAL = ABS(B >= X) ^ .5: RESTORE: READ A, A, N2, Y, X: A = ATN(ERR ^ 2) ^ 3: H2 = ABS(C <> 568) MOD 4: H3 = 4: NM(H2, H3) = -NA(ABS(C >= TIMER) MOD 11): H2 = ABS(SA$(H4) < LEFT$(LONG$, 15)) MOD 4: H3 = 4: NM(H2, H3) = TOTAL
IF NA(7) THEN
  PRINT T$ + T$: SWAP NAME$, A$
  H4 = ABS(INSTR(NA(9), T$, T$)) MOD 7: SA$(H4) = "3a'x_a": PRINT USING "Total \  \"; SA$(H4); A$, "&b:13Ay7" + ""; ""
ELSE
  S$ = LEFT$(NAME$ + SPACE$(A MOD 6), 15): IF (B) - (C) THEN PRINT NA(1)
END IF
FOR I6 = 0 TO 3 STEP 1
  N2 = (TAND(TOTAL MOD 90) = F1(X, NA(0))): PRINT STRING$(2, "a");; MID$(B$, C);; ATN(EXP(TOTAL MOD 40))
  IF A THEN
    IF TOTAL = Y THEN LONG$ = STRING$(255, "L")
    LET T$ = T$
    RANDOMIZE (NOT B >= X): A = 4.22222222: B = SIN(N2 - (NOT 8))
  END IF
  TOTAL = DOW(23, 9, ABS(A) MOD 500 + 1800): WRITE
  H2 = ABS(NM(ABS(7.) MOD 4, H3)) MOD 4: H3 = 0: NM(H2, H3) = FREEFILE
NEXT I6
SWAP N2, TOTAL
FOR I7 = 4 TO 0 STEP -.5
  NA(4) = (LEFT$(LONG$, 17) = "&:_%a3C_") \ (ABS(TAND(TOTAL MOD 90)) + 1)
NEXT
B = ATN(C - F1(C, NOT (-B))): H4 = ABS(ERR - (NA(3))) MOD 7: SA$(H4) = STRING$(B MOD 5, ABS(NA(7)) MOD 256)
IF .1 + NA(10) THEN
  TOTAL = LEN(SA$(H4))
  LONG$ = SPACE$(ABS(ATN(TAN(807))) MOD 256)
ELSEIF ((NOT C) >= 0.20) ^ 3 THEN
  IF N2 > X THEN H4 = ABS(9.) MOD 7: SA$(H4) = LEFT$(MID$(LONG$, Y, RND(0)), 37)
ELSEIF (-N2 * 0.) * NA(5) THEN
  PRINT USING "####.|\\ _# &_!"; RND(NOT 5), LEFT$(COMMAND$, 6); "(6;B58", NOT RND(5): LONG$ = STRING$(255, "L"): Y = SGN(ABS(RND + B))
ENDIF
RESTORE: READ B, X, B$, X: IF (NM(ABS(ERR) MOD 4, H3)) THEN INPUT "Value"; TOTAL, S$
RESTORE: FOR R8 = 0 TO 0: READ NA(R8): NEXT R8
H1 = ABS(X \ (ABS(A) + 1)) MOD 11: NA(H1) = NA(2)
PRINT "done"
END
