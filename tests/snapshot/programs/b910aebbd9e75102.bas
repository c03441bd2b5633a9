DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = SIN(P2 \ (ABS(N2) + 1) - (-(A + 4)))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(SGN(Y)) MOD 4 GOSUB 9000, 9100, 9100
W1 = 0
WHILE W1 < 4
  PRINT USING "Total ##.## ###|&_!"; LOG10(ABS(NM(H2, H3)) + 1), NA(10), CHR$(ABS(NA(7)) MOD 256)
  W1 = W1 + 1
WEND
SWAP SA$(H4), B$
NA(8) = (C = X) - INSTR(B$, SA$(H4)): IF NOT C + (N2) THEN PRINT STRING$((-FREEFILE) MOD 5, ABS(RND) MOD 256); STRING$(2, "z"); -(Y + X)
H1 = ABS(5 ^ 3) MOD 11: NA(H1) = C
W2 = 0
WHILE W2 < 1
  ON ABS(578. \ (ABS(Y) + 1)) MOD 4 GOSUB 9000, 9000, 9100
  W2 = W2 + 1
WEND
IF SGN(FREEFILE) THEN
  ON ABS(NM(ABS(NA(0)) MOD 4, H3)) MOD 4 GOSUB 9100, 9000, 9100
  IF SGN(VAL(SA$(H4))) THEN PRINT NAME$; (ABS(ERR) ^ .5), ":3_(" + SA$(H4) + (",*cc76A " + ""),
  ON ABS(INSTR(N2, LONG$, S$)) MOD 4 GOSUB 9000, 9000, 9100
ELSEIF ATN(VAL(STRING$(Y MOD 5, ABS(0.) MOD 256))) THEN
  CLS
ELSE
  ON ABS((-TOTAL) MOD (ABS(B) + 1)) MOD 4 GOSUB 9000, 9000, 9100
  GOSUB 9000
END IF
IF C THEN PRINT -C
W3 = 0
WHILE W3 < 3
  LONG$ = HEX$(TOTAL MOD 100000) + NAME$
  ON ABS(C * NM(H2, H3)) MOD 4 GOSUB 9000, 9000, 9100
  FOR I4 = 2 TO 6
    PRINT SIN(ERR ^ 3) ; CHR$(ABS(Y) MOD 256)
    D5 = 0
    DO
      WRITE " "; (NA(7))
      NA(2) = (-(.5 - 7.)) AND SIND(N2): SWAP TOTAL, X
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      WRITE #FNO, SIN((-N2) ^ 1), LONG$
      PRINT #FNO, SA$(6); NOT LEN(S$)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, B$, S$: B$ = LEFT$(B$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      KILL "gen1.txt"
      D5 = D5 + 1
    LOOP WHILE D5 < 4 AND A <= Y
    GOTO 10000
    IF F1((RND), RND(0)) THEN
      WRITE LEFT$(ENVIRON$(-N2), 9); LEFT$(LONG$, RND); LEFT$(ENVIRON$(NOT .4), 9)
      LONG$ = ENVIRON$("NOVIKGEN2"): RANDOMIZE N2
      PRINT USING "\\ & kg"; LTRIM$(""), LONG$; NAME$ + S$, LEFT$("", NOT X)
    ELSEIF NM(H2, H3) THEN
      IF ABS(NM(H2, H3)) THEN PRINT USING "Total .##|\\ _# #_!"; 266; NAME$; C \ (ABS(N2) + 1); 0 MOD (ABS(X) + 1);: PRINT: NA(4) = N2 - NM(H2, H3) AND NM(H2, H3) = 0
      ON ABS(Y = N2) MOD 4 GOSUB 9000, 9100, 9100
    ELSE
      PRINT USING "### \\"; (2); STR$(5)
      OPEN "O", #1, "gen2.txt"
      PRINT #1, "" + B$; NOT NM(H2, H3) - ERR
      WRITE #1, N2, S$ + A$
      WRITE #1, Y != C, STRING$(ABS((X)) MOD 7, B$)
      CLOSE #1
      OPEN "I", #1, "gen2.txt"
      WHILE NOT EOF(1)
        LINE INPUT #1, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 1
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    END IF
    10000 H4 = ABS(RND MOD (ABS(N2) + 1)) MOD 7: SA$(H4) = LEFT$(STRING$(C MOD 5, ABS(NA(2)) MOD 256) + A$, 20)
  NEXT
  W3 = W3 + 1
WEND
ON ABS(F1(B, NA(9))) MOD 4 GOSUB 9100, 9100, 9000
IF NA(ABS(ERR) MOD 11) THEN ' block
  A$ = LEFT$(T$ + SA$(4), 18)
  RESTORE: READ A, X, C, Y, Y
  SWAP NAME$, S$
END IF
IF SIN(RND(0) ^ 3) THEN SWAP SA$(3), T$: PRINT
OPEN "O", #6, "gen3.txt"
PRINT #6, T$; LEN("/,")
WRITE #6, (C), LONG$
PRINT #6, SA$(4); 2 - TOTAL
CLOSE #6
OPEN "A", 6, "gen3.txt": PRINT #6, LOF(6): CLOSE
OPEN "I", #6, "gen3.txt"
WHILE NOT EOF(6)
  LINE INPUT #6, T$: T$ = LEFT$(T$, 20)
WEND
CLOSE 6
KILL "gen3.txt"
RESTORE: FOR R6 = 0 TO 2: READ NA(R6): NEXT R6
PRINT "done"
END
9000 PRINT NM(ABS(NA(0)) MOD 4, H3) ; SA$(5) + LEFT$(COMMAND$, 6);LONG$
  ON ABS((-B) MOD (ABS(TOTAL) + 1)) MOD 4 GOSUB 9100, 9100, 9100
  RANDOMIZE ABS(NA(9)) ^ .5
  ON ABS(ABS(C) ^ .5) MOD 4 GOSUB 9100, 9100, 9100
  RETURN
9100 RESTORE: READ B
  H4 = ABS(A OR (C)) MOD 7: SA$(H4) = LEFT$(ENVIRON$("HOME"), 12)
  OPEN "w", #8, "gen4.txt"
  WRITE #8, ABS(0.66) ^ .5, SA$(H4) + "Y1CB/Y+z"
  CLOSE #8
  OPEN "I", #8, "gen4.txt"
  INPUT #8, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
  CLOSE 8
  ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
  RETURN
