DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = SGN(P2) - ERR / (ABS(NM(H2, H3)) + 1)
DEF F2(P1, P2, P3) = NA(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF NOT N2 THEN
  RANDOMIZE (6.2 - N2)
ELSEIF (A$ = B$) \ (ABS(-FREEFILE) + 1) THEN
  GOTO 10000
  10000 SWAP C, N2
  10010
ELSE
END IF
D1 = 0
DO WHILE D1 < 2 AND ABS(X) ^ .5
  ON ABS(SQR(ABS(0.40))) MOD 4 GOSUB 9100, 9000, 9000
  ON ABS(NM(ABS(RND(0)) MOD 4, H3)) MOD 4 GOSUB 9100, 9100, 9100
  D2 = 0
  DO
    D2 = D2 + 1: IF D2 > 4 THEN EXIT DO
    IF ABS(.6) ^ .5 THEN ' block
      OPEN "o", #4, "gen1.txt"
      PRINT #4, T$ + SA$(H4); NA(5) - TOTAL
      PRINT #4, B$ + SA$(H4); -(-N2) MOD (ABS(NM(H2, H3)) + 1)
      CLOSE #4
      OPEN "I", #4, "gen1.txt"
      INPUT #4, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
      CLOSE 4
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF ABS(ATN(NM(H2, H3) ^ 2)) ^ .5 THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      WRITE #FNO, SGN(TAN(B)), MID$("1byX", RND, B)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      PRINT USING "Total ####. ####._!"; INSTR(B$, SA$(H4)): PRINT
    ELSEIF -5 * B THEN
    ELSE
    END IF
  LOOP
  D1 = D1 + 1
LOOP
ON ABS(6 \ (ABS(3) + 1)) MOD 4 GOSUB 9000, 9000, 9100
H4 = ABS(X / (ABS(Y) + 1)) MOD 7: SA$(H4) = "/B"
RESTORE: READ NAME$, X
W3 = 0
WHILE W3 < 2
  IF (NOT .7) \ (ABS(N2) + 1) THEN
    ON ABS(B) MOD 4 GOSUB 9100, 9100, 9100
    SWAP T$, B$
  ELSEIF SPACE$(NM(H2, H3) MOD 6) < B$ THEN H1 = ABS(Y \ (ABS(NOT TOTAL) + 1)) MOD 11: NA(H1) = SGN(VAL(RTRIM$(SA$(6))))
  ELSEIF TIMER THEN
    ON ABS(NA(10) + N2) MOD 4 GOSUB 9100, 9000, 9000
  END IF
  RESTORE: FOR R4 = 0 TO 2: READ NA(R4): NEXT R4: H2 = ABS(NOT INSTR(C, SA$(3), "")) MOD 4: H3 = 0: NM(H2, H3) = SGN((TAN(Y)))
  W3 = W3 + 1
WEND
RESTORE: READ A$, Y
H4 = ABS(SGN(TAN(-NA(2)))) MOD 7: SA$(H4) = SA$(3)
D5 = 0
DO UNTIL D5 >= 2 OR (S$ <> "")
  IF SIN(NM(H2, H3) ^ 3) THEN ' block
    T$ = RIGHT$(T$, -1.48)
  ELSEIF VAL(STR$(F2(C, X, Y))) THEN
    IF TOTAL THEN B = SGN(NM(H2, H3) + (NA(10) + TOTAL)): PRINT USING "Total &"; A$ + T$: H4 = ABS(ABS(Y)) MOD 7: SA$(H4) = LEFT$(LONG$, 19)
  ENDIF
  D6 = 0
  DO
    D6 = D6 + 1: IF D6 > 1 THEN EXIT DO
    TOTAL = LEFT$(ENVIRON$((N2)), 9) < SA$(2) + NAME$
    ON ABS(-7) MOD 4 GOSUB 9100, 9000, 9100
  LOOP
  D5 = D5 + 1
LOOP
IF A - N2 THEN PRINT: ' a comment: IF -(A - 58.) THEN PRINT USING "##.##_!"; ABS((B)); TAN(X) MOD 997; 9; 8.;: PRINT USING "\\ kg"; SA$(0); B$;
PRINT "done"
END
9000 IF ABS(NM(H2, H3)) THEN RESTORE: FOR R7 = 0 TO 2: READ NA(R7): NEXT R7
  IF 599.3 THEN
    ON ABS(-B / (ABS(C) + 1)) MOD 4 GOSUB 9100, 9100, 9100
    IF ERR ^ 2 MOD 997 THEN GOSUB 9100
    PRINT USING "Total ###|\  \ kg"; ASC(T$ + "x"); NAME$, F2((B), NM(H2, H3), NOT Y)
  END IF
  NA(0) = DOW(1, 10, ABS(.8) MOD 500 + 1800)
  IF NA(5) MOD (ABS((Y)) + 1) THEN 10020
  10020 NA(10) = X
  RETURN
9100 WRITE
  LET Y = VAL(STR$(ABS(X))): IF -F1(X, 1.0, A) THEN CLS
  IF RND(B) THEN LONG$ = SA$(1)
  PRINT USING "Total ####.|&|.## kg"; NM(H2, H3); TIME$ + "", RND \ (ABS(C) + 1);
  RETURN
