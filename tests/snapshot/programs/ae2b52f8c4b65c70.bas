DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = (Y) / (ABS(RND + Y) + 1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF 7. + .7 THEN ' block
  IF NA(ABS(N2) MOD 11) THEN
    SWAP SA$(6), A$
    WRITE NOT (C OR A); SA$(H4) + DATE$, ABS(-Y)
  ELSEIF -(B - A) MOD (ABS(NOT ERR / (ABS(NA(9)) + 1)) + 1) THEN
    ON ABS(NM(H2, H3) MOD (ABS(-A) + 1)) MOD 4 GOSUB 9000, 9000, 9000
  ELSEIF SPACE$((A) MOD 6) >= LEFT$(COMMAND$, 6) THEN
    FOR I1 = 3 TO 5 STEP .75
      OPEN "o", #4, "gen1.txt"
      PRINT #4, LEFT$(SA$(H4), Y); NM(H2, H3)
      PRINT #4, SA$(H4) + SA$(3); N2 + FREEFILE
      PRINT #4, "ZZY6yA:?" + SA$(H4); ERR + (-8.76)
      CLOSE #4
      OPEN "I", #4, "gen1.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 4
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      NA(I1) = I1
    NEXT I1
  ENDIF
ELSEIF VAL(STR$(NOT N2)) ^ 1 THEN
  W2 = 0
  WHILE W2 < 4 AND DOW(27, 3, 2000)
    ON ABS(SGN(0)) MOD 4 GOSUB 9000, 9000, 9000
    GOTO 10000
    10000 PRINT NAME$ ; 9.,
    10010
    W2 = W2 + 1
  WEND
ELSE
  IF ATN(EXP(9. MOD 40)) THEN PRINT C AND NA(9);; COS(NM(H2, H3))
END IF
PRINT "x5/(z"; RIGHT$(SA$(H4), N2)
IF (-X) <= TOTAL THEN
  X = -NM(H2, H3)
ELSEIF NA(5) THEN
  ON ABS(-(RND AND A)) MOD 3 GOTO 10020
  10020
END IF
D3 = 0
DO
  D3 = D3 + 1: IF D3 > 3 THEN EXIT DO
  FNO = FREEFILE
  OPEN "o", #FNO, "gen2.txt"
  PRINT #FNO, "9:('&97"; NM(H2, H3) = NA(7)
  WRITE #FNO, A, SA$(1)
  CLOSE #FNO
  OPEN "I", #FNO, "gen2.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
  WEND
  CLOSE FNO
  KILL "gen2.txt"
  W4 = 0
  WHILE W4 < 2
    LET B$ = STRING$(2, "z")
    IF 0. THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen3.txt"
      PRINT #FNO, SA$(H4) + SA$(H4); SIN(B ^ 3)
      WRITE #FNO, TOTAL, T$
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      KILL "gen3.txt"
    ELSE NA(3) = NA(0) = Y + B
      FNO = FREEFILE
      OPEN "o", #FNO, "gen4.txt"
      WRITE #FNO, -LOG10(ABS(TOTAL) + 1), "" + NAME$
      PRINT #FNO, LONG$; SIN(-C)
      PRINT #FNO, "8B" + NAME$; NM(H2, H3)
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, NAME$, A$: NAME$ = LEFT$(NAME$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      KILL "gen4.txt"
      RESTORE: READ A, T$, N2, Y: WRITE X + (-C), (-956.21) - .3; 871.45
    ENDIF
    W4 = W4 + 1
  WEND
  IF B \ (ABS(X) + 1) THEN
    IF NM(H2, H3) <= 4 THEN A = 3.22222222
  ELSEIF SQR(ABS(81)) THEN
    FOR I5 = 3 TO 3 STEP -.5
      GOTO 10030
      H1 = ABS(ABS(TOTAL) ^ .5) MOD 11: NA(H1) = C: RESTORE: READ X, B$, B, Y, S$
      10030 PRINT
      01004
    NEXT I5
    FOR I6 = 2 TO 1 STEP (-1.5)
      OPEN "O", #1, "gen5.txt"
      PRINT #1, "1\9"; COSD(-9.3)
      WRITE #1, TIMER <= (-Y), DATE$
      CLOSE #1
      OPEN "A", 1, "gen5.txt": PRINT #1, LOF(1): CLOSE
      OPEN "I", #1, "gen5.txt"
      WHILE NOT EOF(1)
        LINE INPUT #1, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 1
      KILL "gen5.txt"
    NEXT
  ELSE H1 = ABS(F1(TOTAL)) MOD 11: NA(H1) = (NA(3))
  END IF
LOOP
ON ABS((NOT (-807)) ^ 3) MOD 4 GOSUB 9000, 9000, 9000
IF -NA(1) \ (ABS(B) + 1) THEN
  WRITE -NM(ABS(.3) MOD 4, H3)
ENDIF
FNO = FREEFILE
OPEN "w", #FNO, "gen6.txt"
WRITE #FNO, (-FREEFILE * RND), LEFT$(ENVIRON$("HOME"), 12)
WRITE #FNO, LOG10(ABS(NM(H2, H3)) + 1), A$ + SA$(3)
PRINT #FNO, "Z\:XX"; ABS(4.35) ^ .5
CLOSE #FNO
OPEN "I", #FNO, "gen6.txt"
INPUT #FNO, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
CLOSE FNO
ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
IF SGN(TAN(A)) THEN
  N2 = A
ELSEIF (NOT 5. MOD (ABS(RND(0)) + 1)) ^ 2 THEN
  PRINT "0" + "" + S$: N2 = .6: H2 = ABS(NA(ABS(Y) MOD 11)) MOD 4: H3 = 2: NM(H2, H3) = (INSTR(NAME$, "y++!*X6")) + (NAME$ < TIME$)
  W7 = 0
  WHILE W7 < 2 AND INSTR(SA$(H4), SA$(0))
    FOR I8 = 2 TO 0 STEP -.5
      FOR J9 = 1 TO 3
        IF NA(7) THEN H2 = ABS(FREEFILE - (NOT (-RND))) MOD 4: H3 = 0: NM(H2, H3) = Y MOD (ABS(Y) + 1)
    NEXT J9, I8
    IF NOT B THEN PRINT (FREEFILE AND A); NOT B + NM(H2, H3)
    W7 = W7 + 1
  WEND
ELSEIF NM(H2, H3) = (N2 OR Y) THEN
END IF
ON ABS(NOT NA(ABS(RND) MOD 11)) MOD 5 GOTO 10050, 1006.5, 10070
ON ABS(NM(ABS(TIMER) MOD 4, H3)) MOD 4 GOSUB 9000, 9000, 9000
10050 IF Y THEN SWAP NA(H1), N2
1006.5 PRINT;
10070
PRINT "done"
END
9000 H2 = ABS(N2 + Y) MOD 4: H3 = 0: NM(H2, H3) = NA(1) \ (ABS(TIMER) + 1) \ (ABS(LEN(SA$(H4))) + 1)
  IF (C) THEN
    D10 = 0
    DO UNTIL D10 >= 2 OR SGN(VAL(SA$(4)))
      H4 = ABS(B - A) MOD 7: SA$(H4) = LEFT$(T$ + (T$ + SA$(H4)), 25)
      RESTORE: READ T$, X
      OPEN "o", #1, "gen7.txt"
      PRINT #1, STRING$(TIMER MOD 5, ABS(NM(H2, H3)) MOD 256); (TIMER)
      PRINT #1, TIME$; DOW(8, 11, ABS(954) MOD 500 + 1800)
      CLOSE #1
      OPEN "I", #1, "gen7.txt"
      INPUT #1, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 1
      ERR = 0: NAME "gen7.txt" AS "moved.txt": KILL "moved.txt"
      D10 = D10 + 1
    LOOP
    PRINT
    IF TOTAL THEN LET N2 = NOT NA(4) + SIN((X) ^ 1)
  END IF
  ON ABS(A AND Y) MOD 3 GOTO 10080
  PRINT USING ".## _# ##.##"; RND((NM(H2, H3))); (-EXP(A MOD 40)) MOD 997
  10080
  RETURN
