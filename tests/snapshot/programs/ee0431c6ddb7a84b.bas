DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = NA(6) - ATN(.9 - P2)
DEF F2(P1, P2) = P1
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ERR = 0: KILL "nosuch2.txt"
SWAP NA(H1), C
GOTO 10000
10000 LONG$ = SPACE$(ABS(C <> NM(H2, H3)) MOD 256)
FOR I1 = 3 TO 5
  FOR I2 = 0 TO 0
    FOR J3 = 1 TO 2
      ON ABS(DOW(25, 3, 1999)) MOD 4 GOTO 10030, 01004
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      PRINT #FNO, STRING$(ABS(B) MOD 7, B$); X = Y
      PRINT #FNO, S$; X
      WRITE #FNO, SGN(A ^ 2), LEFT$(ENVIRON$("HOME"), 12)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, A$, B$: A$ = LEFT$(A$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      WRITE MID$(B$, X, -NM(H2, H3)); Y = ERR; (NA(7)) \ (ABS(4) + 1)
      10030
      01004 WRITE 8.
  NEXT J3, I2
  NA(I1) = I1
NEXT
GOSUB 9000: LET NAME$ = "0y91+a": INPUT "Value"; C, T$: WRITE
PRINT SA$(H4) + SA$(1) + A$, NOT B MOD (ABS(RND(0)) + 1)
PRINT NA(3) MOD (ABS(NM(H2, H3)) + 1)
NA(5) = TAND(ATN(TIMER ^ 1) MOD 90)
W4 = 0
WHILE W4 < 2 AND VAL(STR$(X))
  IF -(RND <= B) THEN 10050
  PRINT USING "Total \\_!"; DATE$ + B$, "(" + "&", SA$(0), SA$(1)
  10050
  1006.5 H2 = ABS(NOT LEN(SA$(2))) MOD 4: H3 = 4: NM(H2, H3) = RND(FREEFILE) / (ABS(ATN(N2 ^ 1)) + 1)
  W4 = W4 + 1
WEND
IF NA(7) + Y THEN PRINT Y * B, LONG$; SPACE$(B MOD 6);: PRINT
LONG$ = NAME$ + SA$(3) + LEFT$(A$, 6)
D5 = 0
DO
  IF A THEN
    FOR I6 = 4 TO 3 STEP -.5
      IF ABS(A) ^ .5 THEN H2 = ABS(NOT ATN(RND)) MOD 4: H3 = 3: NM(H2, H3) = B AND LOG10(ABS(Y) + 1)
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      WRITE #FNO, LEN(T$), LEFT$(SA$(2), .6)
      PRINT #FNO, NAME$; X * X
      PRINT #FNO, LONG$; INT(ERR)
      CLOSE #FNO
      OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
      OPEN "w", #6, "gen3.txt"
      WRITE #6, N2, A$
      PRINT #6, SPACE$(B MOD 6); N2 / (ABS(NOT N2) + 1)
      PRINT #6, SA$(5) + SA$(H4); NM(ABS(TOTAL) MOD 4, H3)
      CLOSE #6
      OPEN "I", #6, "gen3.txt"
      WHILE NOT EOF(6)
        LINE INPUT #6, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 6
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      WRITE NOT ABS(5)
    NEXT
    FOR I7 = 0 TO 1 STEP 1 + 1
      WRITE
    NEXT I7
    ERR = 0: SHELL "exit 3"
  ELSEIF TOTAL THEN
    ON ABS(RND(TOTAL)) MOD 4 GOSUB 9000, 9000, 9000
  ELSEIF NM(H2, H3) THEN PRINT: ' a comment
    IF "+B" = T$ THEN
      LONG$ = SPACE$(ABS(TIMER OR X) MOD 256)
    ELSEIF (-(A$ < A$)) + (A - NM(H2, H3)) THEN A = SGN(8.76 / (ABS(NOT NM(H2, H3)) + 1) - (-NA(10) / (ABS(X) + 1)))
      OPEN "O", #6, "gen4.txt"
      PRINT #6, LEFT$(ENVIRON$(NM(H2, H3)), 9); N2 + NM(H2, H3)
      CLOSE #6
      OPEN "I", #6, "gen4.txt"
      WHILE NOT EOF(6)
        LINE INPUT #6, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 6
      KILL "gen4.txt"
    ELSEIF ABS(A) ^ .5 THEN NA(8) = SIN(LOG10(ABS(X) + 1) + C \ (ABS(NOT TIMER) + 1))
    ELSE SWAP SA$(H4), T$
      OPEN "w", #4, "gen5.txt"
      WRITE #4, NA(3), ", 1"
      CLOSE #4
      OPEN "A", 4, "gen5.txt": PRINT #4, LOF(4): CLOSE
      OPEN "I", #4, "gen5.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 4
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "o", #1, "gen6.txt"
      PRINT #1, LEFT$(COMMAND$, 6); ABS(NM(H2, H3)) ^ .5
      WRITE #1, NM(H2, H3), "&."
      CLOSE #1
      OPEN "I", #1, "gen6.txt"
      WHILE NOT EOF(1)
        LINE INPUT #1, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 1
      ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
    END IF
    WRITE
  END IF
  IF B OR (-C) THEN
    FOR I8 = 1 TO 3
      FOR J9 = 1 TO 3
        ON ABS(ABS(-314) ^ .5) MOD 4 GOSUB 9000, 9000, 9000
    NEXT J9, I8
  ELSEIF (7 + Y) - (0. - NA(5)) THEN N2 = ATN((2.) * NM(H2, H3))
    FOR I10 = 1 TO 2
      LONG$ = SA$(0)
    NEXT I10
  ELSEIF ABS(NOT X) ^ .5 THEN
    GOTO 10070
    10070
    10080
  ELSE
    W11 = 0
    WHILE W11 < 3 AND NM(ABS(Y) MOD 4, H3)
      A = 4.55555555: RESTORE: READ N2, B, N2
      RESTORE: READ T$, N2
      W11 = W11 + 1
    WEND
    IF RND / (ABS((NA(9))) + 1) THEN 10090
    10090
    10100 X = (TIMER = NM(H2, H3)) - (-TAND(X MOD 90))
    01011 T$ = OCT$(FREEFILE MOD 100000) + "8xB)"
  END IF
  D5 = D5 + 1
LOOP WHILE D5 < 4 AND Y - 4.
ON ABS(SQR(ABS((FREEFILE)))) MOD 5 GOTO 10120, 1013.5, 10140
LONG$ = STRING$(255, "L")
FNO = FREEFILE
OPEN "O", #FNO, "gen7.txt"
WRITE #FNO, NA(ABS(X) MOD 11), LEFT$(ENVIRON$("HOME"), 12)
WRITE #FNO, 0, SA$(6)
CLOSE #FNO
OPEN "I", #FNO, "gen7.txt"
WHILE NOT EOF(FNO)
  LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
WEND
CLOSE FNO
ERR = 0: NAME "gen7.txt" AS "moved.txt": KILL "moved.txt"
FNO = FREEFILE
OPEN "w", #FNO, "gen8.txt"
PRINT #FNO, SA$(H4) + SA$(1); NM(H2, H3)
WRITE #FNO, RND(Y), OCT$((NOT B) MOD 100000)
CLOSE #FNO
OPEN "I", #FNO, "gen8.txt"
INPUT #FNO, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
CLOSE FNO
KILL "gen8.txt"
10010 PRINT -ABS(TOTAL) ^ .5;A
10020
10120 NA(9) = INT(7 != NM(H2, H3))
1013.5 PRINT NAME$ ; A MOD (ABS(NM(H2, H3)) + 1), RIGHT$("_Y3A", C)
10140
PRINT "done"
END
9000 A = SQR(ABS(A)) / (ABS(VAL(STR$((X)))) + 1)
  RETURN
