DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = MID$(A$, B, TOTAL) < RIGHT$(A$, NA(6))
DEF F2(P1) = NM(ABS(F1(P1, P1, P1)) MOD 4, H3)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF 1.35 THEN LONG$ = STRING$(255, "L")
FOR I1 = 6 TO 2 STEP (-1.5)
  IF -ABS(A) THEN
    IF ASC(S$ + "x") THEN
      ON ABS(NOT F2(NA(5))) MOD 3 GOTO 10000
      S$ = A$: H4 = ABS(NOT ABS(NM(H2, H3))) MOD 7: SA$(H4) = LEFT$(MID$(A$ + "a5/A", N2, NM(H2, H3)), 19)
      10000
    ELSEIF INSTR(TIME$, SA$(H4)) THEN
    ELSEIF -(TOTAL <= ABS(-NA(3)) ^ .5) THEN H2 = ABS(-RND(0)) MOD 4: H3 = 1: NM(H2, H3) = TIMER
    END IF
    WRITE Y, LEFT$(COMMAND$, 6): N2 = X
    NAME$ = T$
  ELSEIF (NOT (-A)) + ABS((Y)) THEN LONG$ = HEX$((-X) MOD 100000)
  ELSE
  END IF
  PRINT ABS(TIMER) ^ .5,
  WRITE NOT NA(2) MOD (ABS(NA(5)) + 1); NOT F1(N2, 268., NM(H2, H3))
  NA(9) = SIND(COSD(TOTAL))
NEXT I1
H1 = ABS((INSTR(S$, LONG$))) MOD 11: NA(H1) = SGN(F2(-N2) * ((NOT 569.96) * B))
IF SGN(VAL("")) THEN
  FOR I2 = 0 TO 0 STEP -.5
    D3 = 0
    DO
      D3 = D3 + 1: IF D3 > 1 THEN EXIT DO
      LONG$ = T$
      OPEN "w", #9, "gen1.txt"
      WRITE #9, .4 \ (ABS(Y) + 1), T$ + T$
      CLOSE #9
      OPEN "I", #9, "gen1.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 9
      KILL "gen1.txt"
    LOOP
    IF 9 THEN EXIT FOR: NA(9) = NA(3) * (B \ (ABS(A) + 1)) MOD 997
    SWAP A$, T$
  NEXT
  W4 = 0
  WHILE W4 < 2
    IF SIN(EXP(TIMER MOD 40)) THEN SWAP B, TOTAL
    W5 = 0
    WHILE W5 < 2
      PRINT N2;LEFT$(COMMAND$, 6): WRITE SA$(H4) + SA$(4)
      WRITE SA$(0); DOW(1, 10, ABS(C) MOD 500 + 1800)
      W5 = W5 + 1
    WEND
    W4 = W4 + 1
  WEND
END IF
D6 = 0
DO
  IF A / (ABS(9) + 1) THEN
    B = -INSTR(-N2 / (ABS(Y) + 1), "Z*84", T$ + B$)
  ELSEIF NM(H2, H3) THEN
    RESTORE: FOR R7 = 0 TO 1: READ NA(R7): NEXT R7
  ELSE
  END IF
  FNO = FREEFILE
  OPEN "O", #FNO, "gen2.txt"
  PRINT #FNO, ""; SA$(H4) <> "(y37/"
  WRITE #FNO, ERR, SA$(H4) + T$
  CLOSE #FNO
  OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
  OPEN "I", #FNO, "gen2.txt"
  INPUT #FNO, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
  D6 = D6 + 1
LOOP UNTIL D6 >= 3 OR SGN(VAL("B-7z7_'"))
IF C MOD (ABS(C) + 1) THEN
  IF B THEN PRINT USING "Total ####._!"; A = (-TOTAL): WRITE NOT 6. - NA(2)
  W8 = 0
  WHILE W8 < 4
    H1 = ABS(INSTR(NA(6), NAME$, NAME$)) MOD 11: NA(H1) = C
    IF SGN(VAL("C1B_")) THEN ERR = 0: KILL "nosuch5.txt"
    IF ERR / (ABS(N2) + 1) THEN LINE INPUT NAME$: NAME$ = LEFT$(NAME$, 9): LONG$ = STRING$(ABS(C) MOD 7, S$ + T$)
    W8 = W8 + 1
  WEND
ENDIF
PRINT USING "###"; NM(H2, H3) - TOTAL; NM(H2, H3), TAND(.6 MOD 90): H2 = ABS((9 <> A)) MOD 4: H3 = 0: NM(H2, H3) = 203.5
FOR I9 = 2 TO 2
  IF ASC("Y4'BZ" + "x") THEN WRITE
  X = SA$(H4) + B$ <> A$
  NA(I9) = I9
NEXT
H1 = ABS((LEN("Ab"))) MOD 11: NA(H1) = X MOD (ABS(B) + 1) > INSTR(ERR, "", A$)
LONG$ = SPACE$(ABS(B) MOD 256)
W10 = 0
WHILE W10 < 3
  SWAP NA(H1), N2
  S$ = STRING$(ABS(NOT Y) MOD 7, B$)
  W10 = W10 + 1
WEND
PRINT "done"
END
