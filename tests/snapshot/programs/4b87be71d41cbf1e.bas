DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = NA(ABS(ATN(NA(7))) MOD 11)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
GOTO 10000
IF S$ >= "6" THEN
  ON ABS(ABS(4.) ^ .5) MOD 4 GOSUB 9100, 9100, 9100
  H1 = ABS((6.) + B) MOD 11: NA(H1) = ATN(F1(A, -NM(H2, H3))): SWAP B, Y
ELSEIF (-X MOD (ABS(TOTAL) + 1)) + Y MOD (ABS(.2) + 1) THEN
  WRITE (NOT RND(0)) + A
  OPEN "O", #4, "gen1.txt"
  WRITE #4, A$ >= TIME$, SPACE$(8 MOD 6)
  PRINT #4, "5-"; TOTAL + B
  CLOSE #4
  OPEN "A", 4, "gen1.txt": PRINT #4, LOF(4): CLOSE
  OPEN "I", #4, "gen1.txt"
  INPUT #4, A$, T$: A$ = LEFT$(A$, 20): T$ = RIGHT$(T$, 3)
  CLOSE 4
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
ELSE
END IF
PRINT -B
W1 = 0
WHILE W1 < 4 AND (A OR NM(H2, H3))
  WRITE TIMER - NA(3); STR$(A)
  D2 = 0
  DO
    H2 = ABS(5.) MOD 4: H3 = 2: NM(H2, H3) = B$ <> LEFT$(ENVIRON$("HOME"), 12)
    ON ABS(RND(0)) MOD 4 GOSUB 9000, 9000, 9000
    D2 = D2 + 1
  LOOP UNTIL D2 >= 4 OR NA(6) >= TIMER
  IF RND(0) / (ABS(B) + 1) THEN
    ON ABS(TOTAL OR (Y)) MOD 4 GOSUB 9000, 9100, 9000
  ELSE
    PRINT
  END IF
  W1 = W1 + 1
WEND
WRITE: PRINT (-NM(H2, H3)) MOD (ABS(Y) + 1);F1(NOT NM(H2, H3), NOT NA(5)); OCT$(.4 MOD 100000)
GOSUB 9100
FNO = FREEFILE
OPEN "O", #FNO, "gen2.txt"
WRITE #FNO, A, ""
CLOSE #FNO
OPEN "I", #FNO, "gen2.txt"
WHILE NOT EOF(FNO)
  LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
WEND
CLOSE FNO
KILL "gen2.txt"
GOSUB 9100
10000 IF SQR(ABS(NA(0))) THEN ERR = 0: KILL "nosuch1.txt"
10010 H1 = ABS(SGN(TAN(ERR))) MOD 11: NA(H1) = -NM(H2, H3)
10020 PRINT USING "####.x=\  \ _# ####._!"; INT(Y); "!6?:%Zy."
PRINT "done"
END
9000 Y = RND + 5 = F1(Y, X)
  RETURN
9100 PRINT STRING$(ABS(N2) MOD 7, LONG$) + (SA$(H4) + S$);A \ (ABS(NA(1)) + 1)
  RETURN
