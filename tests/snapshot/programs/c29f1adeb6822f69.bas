DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = SGN(3. - TOTAL)
DEF F2(P1, P2) = RND
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
NAME$ = DATE$
PRINT STR$(-.4)
ON ABS(NA(7)) MOD 4 GOTO 10000, 10010
SWAP A$, S$
10000 A = INSTR(SPACE$(NA(5) MOD 6), UCASE$(SA$(3)))
H4 = ABS(RND(NOT A)) MOD 7: SA$(H4) = STR$(NOT TOTAL) + STRING$((NOT B) MOD 5, ABS(X) MOD 256)
FOR I1 = 0 TO 4
  IF 1 THEN ' block
    IF F2(X, -4) THEN
      ON ABS(LEN(B$)) MOD 4 GOSUB 9200, 9100, 9100
    ELSEIF NM(H2, H3) MOD (ABS(Y) + 1) \ (ABS(NOT TOTAL <= NM(H2, H3)) + 1) THEN
      ERR = 0: SHELL "true"
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      WRITE #FNO, (-NA(9)) * A, "!&&" + "x#?.%1"
      PRINT #FNO, LTRIM$(LONG$); X
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      KILL "gen1.txt"
    ELSEIF NA(ABS(NA(9)) MOD 11) THEN
      IF (RND(0) * N2) THEN RESTORE: READ A, S$, B, A$, C, TOTAL: N2 = -NA(5)
      OPEN "o", #6, "gen2.txt"
      PRINT #6, LEFT$(COMMAND$, 6); N2 / (ABS(NA(4)) + 1)
      PRINT #6, A$; (NM(H2, H3)) + 2.8
      CLOSE #6
      OPEN "A", 6, "gen2.txt": PRINT #6, LOF(6): CLOSE
      OPEN "I", #6, "gen2.txt"
      WHILE NOT EOF(6)
        LINE INPUT #6, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 6
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    ELSE
    END IF
    PRINT USING "\\ kg"; T$ + "-0&": PRINT USING "Total ### _# \  \"; NA(2) MOD (ABS(TOTAL) + 1); A$ + "'CX&.05", SGN(EXP((C) MOD 40))
    ON ABS(INSTR(B$, LONG$)) MOD 4 GOTO 10020, 10030
    10020
    10030
  ELSEIF (B / (ABS(-RND(0)) + 1)) ^ 2 MOD 997 THEN
  ELSEIF (X + NA(6)) \ (ABS(8. ^ 3) + 1) THEN REM "A*:,b"
  ELSE
    ON ABS(F1(536.77)) MOD 4 GOSUB 9100, 9100, 9200
  ENDIF
  PRINT: ' a comment: H1 = ABS(RND(0) * (-FREEFILE)) MOD 11: NA(H1) = NA(2)
  GOSUB 9000: LONG$ = ENVIRON$("NOVIKGEN2"): ERR = 0: SHELL "false"
  RANDOMIZE NOT NA(3)
  NA(I1) = I1
NEXT I1
IF (4.) THEN BEEP
W2 = 0
WHILE W2 < 3
  Y = -("_AbyX" >= SA$(H4) + SA$(H4))
  PRINT: ' a comment: INPUT "Value"; N2, NAME$
  W2 = W2 + 1
WEND
10010 LINE INPUT A$: A$ = LEFT$(A$, 9)
A = Y: PRINT USING "##.##x=##.##|\\"; ERR \ (ABS((NM(H2, H3))) + 1), SQR(ABS(X)), LEFT$(ENVIRON$(A), 9), F1(FREEFILE)
ON ABS(F1(B)) MOD 4 GOSUB 9200, 9100, 9100
H2 = ABS(Y) MOD 4: H3 = 2: NM(H2, H3) = (NA(9) OR RND) * (-(S$ >= DATE$))
FOR I3 = 7 TO 3 STEP (-1.5)
  FOR I4 = 1 TO 2
    OPEN "o", #2, "gen3.txt"
    PRINT #2, LONG$; C - RND
    WRITE #2, DOW(12, 7, 2000), NAME$
    CLOSE #2
    OPEN "A", 2, "gen3.txt": PRINT #2, LOF(2): CLOSE
    OPEN "I", #2, "gen3.txt"
    WHILE NOT EOF(2)
      LINE INPUT #2, T$: T$ = LEFT$(T$, 20)
    WEND
    CLOSE 2
    ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
    PRINT N2 + 428: PRINT ATN(TAN(B)): NAME$ = STRING$(ABS(2) MOD 7, T$)
    PRINT USING "Total ##.## _# &x=.##_!"; NA(6) MOD (ABS(C) + 1); MID$("7C;z", NM(H2, H3)); Y MOD (ABS(C) + 1);
  NEXT I4
  NA(8) = RND(0)
  ON ABS(NA(0) ^ 3 MOD 997) MOD 4 GOSUB 9200, 9200, 9200
  IF NOT TOTAL + 8 THEN
    D5 = 0
    DO
      RESTORE: READ S$, A
      FNO = FREEFILE
      OPEN "o", #FNO, "gen4.txt"
      WRITE #FNO, -TAND(RND MOD 90), S$ + ";.6#x/z"
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      IF (TAND(294 MOD 90)) THEN 01004
      01004
      D5 = D5 + 1
    LOOP UNTIL D5 >= 1 OR X - 371
    PRINT NA(0) ; LEFT$(ENVIRON$("HOME"), 12)
    GOTO 10050
    10050 X = ATN(Y + B)
    1006.5 TOTAL = NOT NA(1)
    10070 PRINT -N2
  ELSE
    ON ABS(C / (ABS(A) + 1)) MOD 4 GOSUB 9200, 9100, 9100
    ON ABS(B \ (ABS(Y) + 1)) MOD 4 GOSUB 9100, 9100, 9100
  END IF
NEXT I3
PRINT USING "Total ###x=\\ kg"; FIX(C), " -Yy1#" + S$, Y
D6 = 0
DO WHILE D6 < 1 AND ABS(448.) ^ .5
  FOR I7 = 0 TO 0
    W8 = 0
    WHILE W8 < 2 AND ATN(EXP(7. MOD 40))
      IF NM(H2, H3) THEN SWAP TOTAL, C
      FNO = FREEFILE
      OPEN "o", #FNO, "gen5.txt"
      WRITE #FNO, SIN(TAN(C)), MID$("c+0!X63", 0., NA(9))
      WRITE #FNO, NOT COS(0.20), SA$(5)
      CLOSE #FNO
      OPEN "I", #FNO, "gen5.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      SWAP B, Y
      W8 = W8 + 1
    WEND
    ON ABS(B / (ABS(NA(0)) + 1)) MOD 4 GOSUB 9100, 9000, 9200
    ON ABS(N2 + NA(6)) MOD 4 GOSUB 9200, 9000, 9200
  NEXT I7
  D6 = D6 + 1
LOOP
PRINT MID$(A$, B) + SA$(4); -(NAME$ = B$)
PRINT "done"
END
9000 IF TOTAL \ (ABS(4.0) + 1) THEN RANDOMIZE TOTAL / (ABS(B) + 1)
  RETURN
9100 IF N2 THEN A$ = LEFT$(LONG$, 10)
  RETURN
9200 RESTORE: READ B$, A
  B = (RND(0))
  ON ABS(X MOD (ABS(Y) + 1)) MOD 3 GOTO 10080
  D9 = 0
  DO
    IF 4. >= 9.19 THEN RESTORE: FOR R10 = 0 TO 0: READ NA(R10): NEXT R10
    LONG$ = ENVIRON$("NOVIKGEN2")
    SWAP SA$(H4), B$
    D9 = D9 + 1
  LOOP UNTIL D9 >= 4 OR TAND(C MOD 90)
  10080
  RETURN
