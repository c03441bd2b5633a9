DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = (-INSTR(NAME$, SA$(3))) / (ABS(ATN(P1 ^ 1)) + 1)
DEF F2(P1, P2, P3) = (LEN(SA$(5)))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
H1 = ABS(NM(H2, H3)) MOD 11: NA(H1) = N2
RESTORE: READ B, N2, B, NAME$, A, Y: PRINT: ' a comment
IF NM(H2, H3) <= (TOTAL) THEN RANDOMIZE ASC("Z)(!A;" + "x")
SWAP B, TOTAL
IF 5.51 THEN ' block
  H1 = ABS(.4) MOD 11: NA(H1) = X
  H2 = ABS(NA(7) + NA(6)) MOD 4: H3 = 0: NM(H2, H3) = .6 != A - A
  RESTORE: READ A, T$, S$, Y, B$: SWAP B$, T$
ELSEIF TAND((-N2) MOD (ABS(NM(H2, H3)) + 1) MOD 90) THEN
  LET C = ERR: GOSUB 9100
  FOR I1 = 1 TO 1
    GOSUB 9100
    A = 3.22222222
    PRINT A \ (ABS(NM(H2, H3)) + 1);VAL(STR$((FREEFILE)))
    IF VAL(STR$(TOTAL)) THEN NA(0) = TAND(NA(10) MOD 90) OR (NOT Y): PRINT 3.56 ; LEFT$(ENVIRON$((TOTAL)), 9)
  NEXT I1
ELSE
  FNO = FREEFILE
  OPEN "w", #FNO, "gen1.txt"
  WRITE #FNO, -NA(5) / (ABS(NOT C) + 1), MID$(NAME$, (4), NM(H2, H3))
  CLOSE #FNO
  OPEN "I", #FNO, "gen1.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
  WEND
  CLOSE FNO
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  IF X * 3. THEN RESTORE: READ X: IF (NOT N2) = N2 THEN PRINT STRING$(2, "a"); -(N2 - .8); F2(A, C, NM(H2, H3));
ENDIF
ON ABS(SGN(TOTAL)) MOD 4 GOSUB 9100, 9000, 9100
D2 = 0
DO
  D3 = 0
  DO
    D3 = D3 + 1: IF D3 > 3 THEN EXIT DO
    IF ATN(VAL("x1xx")) THEN ' block
      IF C - Y THEN NA(9) = X
    ELSEIF NM(ABS(619.) MOD 4, H3) THEN SWAP SA$(H4), T$
      RESTORE: READ T$, N2: TOTAL = (ATN(VAL("Ab5)3" + ""))): S$ = A$: PRINT USING ".##_!"; DATE$ = S$; NM(H2, H3) OR N2; S$ >= "\39cA4", INSTR("", S$);
    ELSEIF NA(6) THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      WRITE #FNO, ERR, SA$(H4) + SA$(H4)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      NA(4) = INSTR(B$, SA$(H4)) <> (C != 1.95)
    ELSE GOSUB 9100
      PRINT USING "Total \  \ kg"; SA$(H4), SA$(1) + B$; "" + B$;
      TOTAL = COSD(.4 AND FREEFILE): GOSUB 9100
    END IF
    GOTO 10000
    ON ABS(SGN(NM(H2, H3))) MOD 4 GOSUB 9000, 9100, 9100
    10000 RESTORE: READ N2, Y, NAME$, B$
    10010
  LOOP
  FOR I4 = 6 TO 2 STEP -2
    FOR J5 = 1 TO 1
      OPEN "O", #3, "gen3.txt"
      PRINT #3, LEFT$(ENVIRON$("HOME"), 12); SGN(NM(H2, H3))
      CLOSE #3
      OPEN "A", 3, "gen3.txt": PRINT #3, LOF(3): CLOSE
      OPEN "I", #3, "gen3.txt"
      WHILE NOT EOF(3)
        LINE INPUT #3, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 3
      KILL "gen3.txt"
      FNO = FREEFILE
      OPEN "w", #FNO, "gen4.txt"
      WRITE #FNO, ATN(Y), STR$(NM(H2, H3))
      WRITE #FNO, 7.0 MOD (ABS(RND(0)) + 1), B$ + "8"
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, B$, S$: B$ = LEFT$(B$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      KILL "gen4.txt"
      RESTORE: READ B$, TOTAL: ERR = 0: KILL "nosuch0.txt"
  NEXT J5, I4
  D2 = D2 + 1
LOOP UNTIL D2 >= 1 OR TIME$ = S$
PRINT USING "Total ##.##x=##.##_!"; NOT C; (NOT DOW(13, 5, 2000)), NM(ABS((6.98)) MOD 4, H3), RND(B)
ON ABS(852.17 - NA(8)) MOD 4 GOSUB 9100, 9000, 9100
PRINT "done"
END
9000 IF RND(0) \ (ABS(N2) + 1) THEN WRITE LTRIM$(SA$(H4)); DATE$
  RETURN
9100 H4 = ABS((212) - NA(10)) MOD 7: SA$(H4) = STRING$(ABS(N2) MOD 7, STRING$(N2 MOD 5, ABS(-TOTAL) MOD 256))
  W6 = 0
  WHILE W6 < 1 AND DATE$ < "xYC+-:6+"
    SWAP C, C
    NA(8) = N2: X = "" + T$ <> NAME$ + SA$(0)
    IF DOW(8, 5, 1) THEN NA(6) = ABS(SGN(X)) ^ .5
    W6 = W6 + 1
  WEND
  PRINT USING "\  \"; A$; LEFT$(COMMAND$, 6); SPACE$(TOTAL MOD 6)
  IF -NA(ABS(B) MOD 11) THEN
    LET B = SGN(A ^ 1)
  ELSEIF NOT ASC(STR$(A)) - (1 + FREEFILE) THEN
    IF NM(H2, H3) THEN
      PRINT: ' a comment: NA(1) = -(NM(H2, H3) <> A)
    ELSEIF NM(H2, H3) THEN
      PRINT USING "Total ###x=# kg"; RND, NM(H2, H3) AND N2, TOTAL MOD (ABS(N2) + 1), ASC(T$ + "x")
    ELSEIF -LEN(STRING$(ABS(Y) MOD 7, TIME$)) THEN
      OPEN "w", #4, "gen5.txt"
      PRINT #4, "'c97"; NM(H2, H3)
      CLOSE #4
      OPEN "I", #4, "gen5.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 4
      KILL "gen5.txt"
      PRINT EXP(N2 MOD 40) MOD 997;; MID$("Z_\", 6);; ABS(988)
    ENDIF
  END IF
  RETURN
