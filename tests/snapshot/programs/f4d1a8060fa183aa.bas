DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = (-(NOT (-A)) ^ 2) \ (ABS(FREEFILE <= NA(4)) + 1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS((-RND(0)) / (ABS(A) + 1)) MOD 5 GOTO 10000, 10010, 10020
LET S$ = LEFT$(COMMAND$, 6)
W1 = 0
WHILE W1 < 4 AND RND(1.83)
  ON ABS(-TOTAL) MOD 4 GOTO 10030, 01004
  D2 = 0
  DO
    ON ABS(ABS(NM(H2, H3))) MOD 4 GOSUB 9000, 9000, 9000
    W3 = 0
    WHILE W3 < 1 AND SIN(A)
      SWAP NA(H1), X
      W3 = W3 + 1
    WEND
    IF B / (ABS(NA(5)) + 1) THEN ' block
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      WRITE #FNO, X, SA$(H4) + NAME$
      WRITE #FNO, 9., STRING$(ABS(Y) MOD 7, T$)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      H4 = ABS(-((NOT B) + B)) MOD 7: SA$(H4) = LEFT$(SA$(H4) + A$ + STR$(NA(1)), 8)
      OPEN "w", #3, "gen2.txt"
      PRINT #3, LEFT$(COMMAND$, 6); TOTAL
      CLOSE #3
      OPEN "A", 3, "gen2.txt": PRINT #3, LOF(3): CLOSE
      OPEN "I", #3, "gen2.txt"
      WHILE NOT EOF(3)
        LINE INPUT #3, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 3
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF (NOT 7. ^ 3) > NA(2) - 4.62 THEN
    ELSEIF -ABS(TIMER) ^ .5 THEN RANDOMIZE NM(ABS(Y) MOD 4, H3)
      FNO = FREEFILE
      OPEN "w", #FNO, "gen3.txt"
      PRINT #FNO, LEFT$(ENVIRON$("HOME"), 12); SA$(H4) = LEFT$(LONG$, 14)
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, NAME$, S$: NAME$ = LEFT$(NAME$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      KILL "gen3.txt"
    END IF
    D2 = D2 + 1
  LOOP WHILE D2 < 4 AND (-F1(NA(6), TOTAL))
  ON ABS(SIN(A ^ 1)) MOD 4 GOTO 10050, 1006.5
  10030 PRINT A$; S$,
  01004 PRINT USING "Total # ##.##"; 0 < B, 5 MOD (ABS(NA(3)) + 1)
  10050
  1006.5 RESTORE: READ NAME$, B
  W1 = W1 + 1
WEND
10000 LONG$ = SPACE$(ABS(TAND(Y MOD 90)) MOD 256)
RESTORE: FOR R4 = 0 TO 5: READ NA(R4): NEXT R4
H1 = ABS(ERR <= .2) MOD 11: NA(H1) = ABS(RND MOD (ABS(C) + 1)) ^ .5: PRINT USING "# _# \\_!"; RND(0) / (ABS(NM(H2, H3)) + 1)
H1 = ABS(NM(H2, H3)) MOD 11: NA(H1) = NA(5)
ON ABS(ABS(C) ^ .5) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(DOW(25, 1, 1)) MOD 4 GOSUB 9000, 9000, 9000
PRINT SA$(H4) + MID$(T$, .5) ; N2 * Y;; A
PRINT
10010 H2 = ABS(T$ < B$) MOD 4: H3 = 3: NM(H2, H3) = Y + NM(H2, H3) OR 7.96 ^ 1
D5 = 0
DO WHILE D5 < 1 AND NM(H2, H3)
  OPEN "o", #8, "gen4.txt"
  WRITE #8, (-B) \ (ABS(NM(H2, H3)) + 1), T$
  WRITE #8, -NM(H2, H3) * NM(H2, H3), SA$(3) + B$
  PRINT #8, LEFT$(S$, X); INSTR(LONG$, "#.*BC57")
  CLOSE #8
  OPEN "A", 8, "gen4.txt": PRINT #8, LOF(8): CLOSE
  OPEN "I", #8, "gen4.txt"
  INPUT #8, A$, A$: A$ = LEFT$(A$, 20): A$ = RIGHT$(A$, 3)
  CLOSE 8
  KILL "gen4.txt"
  D5 = D5 + 1
LOOP
ON ABS(F1(N2, 5.)) MOD 4 GOSUB 9000, 9000, 9000
IF (RND(C)) THEN WRITE SA$(H4) + "", NAME$; NA(6)
10020
PRINT "done"
END
9000 H2 = ABS((X / (ABS(TOTAL) + 1))) MOD 4: H3 = 4: NM(H2, H3) = F1(-TIMER, C) <> ABS(B)
  RANDOMIZE -Y / (ABS(NA(7)) + 1)
  PRINT
  RETURN
