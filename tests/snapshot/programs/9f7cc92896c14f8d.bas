DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = P3
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF -(1. - RND) THEN
  W1 = 0
  WHILE W1 < 1
    PRINT
    D2 = 0
    DO WHILE D2 < 4 AND CINT((NOT N2))
      LONG$ = "C%-*1B3A"
      ON ABS(-(1 - (RND(0)))) MOD 4 GOSUB 9000, 9200, 9000
      D2 = D2 + 1
    LOOP
    PRINT: NA(9) = NM(H2, H3)
    W1 = W1 + 1
  WEND
  H4 = ABS(RND(NOT N2)) MOD 7: SA$(H4) = LEFT$(T$ + " #b3*Z +" + OCT$(NA(7) MOD 100000), 32)
ENDIF
W3 = 0
WHILE W3 < 4 AND (-C)
  ON ABS(F1(NM(H2, H3), 5, NA(5))) MOD 4 GOSUB 9200, 9000, 9200
  IF NA(10) MOD (ABS(TOTAL) + 1) THEN
    ON ABS(LOG10(ABS(NOT C) + 1)) MOD 5 GOTO 10000, 10010, 10020
    IF NA(3) * (TOTAL) THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      PRINT #FNO, S$ + A$; ATN(EXP(TOTAL MOD 40))
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      KILL "gen1.txt"
      ON ABS(ATN(VAL(A$))) MOD 4 GOSUB 9000, 9100, 9200
    END IF
    10000 Y = RND((B * A))
    10010
    10020
  ELSEIF 8.0 THEN
  ELSEIF NOT ERR THEN LONG$ = SPACE$(ABS(TOTAL) MOD 256)
    LONG$ = LONG$
    FOR I4 = 2 TO 2 STEP (-1.5)
      B$ = LEFT$(LONG$, 26): GOSUB 9000
      GOSUB 9100: PRINT SPACE$(C MOD 6); S$
    NEXT
  ELSE LET N2 = TAND(NA(ABS(NA(9)) MOD 11) MOD 90)
    LET T$ = STRING$(2, "b")
    IF B - B THEN
      ON ABS((-NA(9)) < N2) MOD 4 GOSUB 9100, 9000, 9000
      OPEN "o", #1, "gen2.txt"
      PRINT #1, MID$(SA$(1), NA(10), N2); A
      PRINT #1, LEFT$(LONG$, TOTAL); ATN(C ^ 2)
      CLOSE #1
      OPEN "A", 1, "gen2.txt": PRINT #1, LOF(1): CLOSE
      OPEN "I", #1, "gen2.txt"
      WHILE NOT EOF(1)
        LINE INPUT #1, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 1
      KILL "gen2.txt"
    ELSEIF -Y THEN
    ELSEIF LEN("1(:+yy;") THEN
      SWAP NA(H1), N2
      ON ABS(NA(9) MOD (ABS(X) + 1)) MOD 4 GOSUB 9100, 9200, 9200
    ELSE
      FNO = FREEFILE
      OPEN "w", #FNO, "gen3.txt"
      WRITE #FNO, (-NA(2)) != (-8.40), ""
      WRITE #FNO, .3, "\( .."
      PRINT #FNO, SA$(0); TOTAL
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      BEEP: C = ABS(X = Y) ^ .5
    END IF
  ENDIF
  IF 4 * (NOT TOTAL) THEN NAME$ = LEFT$(SA$(H4), 386.)
  W3 = W3 + 1
WEND
D5 = 0
DO UNTIL D5 >= 1 OR (Y OR C)
  NA(3) = ASC(LEFT$(LONG$, 125) + "x")
  IF NA(5) - .7 THEN
    ON ABS(TOTAL) MOD 4 GOSUB 9000, 9200, 9000
    ON ABS(NM(H2, H3) MOD (ABS(B) + 1)) MOD 4 GOSUB 9200, 9000, 9200
    WRITE SPACE$(7. MOD 6)
  ELSEIF X THEN
  ELSE
    D6 = 0
    DO
      D6 = D6 + 1: IF D6 > 3 THEN EXIT DO
      FNO = FREEFILE
      OPEN "o", #FNO, "gen4.txt"
      PRINT #FNO, STRING$(Y MOD 5, ABS(.9) MOD 256); TAND(N2 MOD 90)
      PRINT #FNO, STR$(NA(9)); X / (ABS(N2) + 1)
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, T$, B$: T$ = LEFT$(T$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      KILL "gen4.txt"
    LOOP
    H1 = ABS(-F1(TOTAL, Y, 6)) MOD 11: NA(H1) = -(ATN(X ^ 1) <> SGN(TOTAL))
  ENDIF
  NA(4) = ATN(C - N2 - ATN(C ^ 1))
  D5 = D5 + 1
LOOP
PRINT;
PRINT STRING$(2, "b");
GOSUB 9200: X = (S$ <> LEFT$(LONG$, 19))
D7 = 0
DO
  IF N2 <> (RND(0)) THEN
    IF (N2) THEN
      OPEN "w", #6, "gen5.txt"
      WRITE #6, ATN(TAN(TOTAL)), B$ + NAME$
      CLOSE #6
      OPEN "A", 6, "gen5.txt": PRINT #6, LOF(6): CLOSE
      OPEN "I", #6, "gen5.txt"
      INPUT #6, S$, NAME$: S$ = LEFT$(S$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 6
      KILL "gen5.txt"
    ELSEIF TOTAL THEN
      ON ABS(NM(ABS(8) MOD 4, H3)) MOD 4 GOSUB 9100, 9100, 9000
      FNO = FREEFILE
      OPEN "O", #FNO, "gen6.txt"
      WRITE #FNO, TAND((NOT N2) MOD 90), SPACE$(292 MOD 6)
      WRITE #FNO, VAL(STR$(RND)), SA$(6) + SA$(H4)
      CLOSE #FNO
      OPEN "I", #FNO, "gen6.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      KILL "gen6.txt"
    END IF
  END IF
  GOTO 10030
  10030 TOTAL = TAN(B + (RND)) MOD 997
  01004
  10050 SWAP SA$(3), NAME$
  D7 = D7 + 1
LOOP UNTIL D7 >= 2 OR .8 / (ABS(NA(9)) + 1)
ENVIRON "NOVIKGEN7=.!y 2C,?"
PRINT (B >= C); (Y); NOT A < NM(H2, H3)
PRINT "done"
END
9000 GOSUB 9200
  GOSUB 9100
  W9 = 0
  WHILE W9 < 1
    Y = ABS(CINT(NM(H2, H3))) ^ .5 MOD 997
    IF (NOT (-NM(H2, H3))) < NM(H2, H3) THEN S$ = LEFT$(SA$(6) + SA$(H4) + (SA$(H4) + A$), 12)
    SWAP NA(H1), C: IF LEN("") THEN Y = SIN(F1(6, VAL(STR$(NA(1))), ASC("1\_x" + "x")))
    W9 = W9 + 1
  WEND
  RETURN
9100 PRINT "51&:;2(";; STRING$(2, "a");
  ON ABS(A$ >= NAME$) MOD 4 GOSUB 9200, 9200, 9200
  RETURN
9200 IF 273 THEN PRINT: ' a comment
  RETURN
