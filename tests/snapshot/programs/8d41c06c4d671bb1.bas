DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = SIN(NA(9) ^ 1) AND RND
DEF F2(P1, P2, P3) = X
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
INPUT "Value"; TOTAL, A$
ON ABS(TOTAL OR TOTAL) MOD 4 GOSUB 9000, 9000, 9000
N2 = NM(H2, H3)
IF LOG(ABS(A) + 1) THEN ERR = 0: KILL "nosuch5.txt"
IF F2(B, A, A) THEN
  FOR I1 = 5 TO 2 STEP (-1.5)
    LONG$ = STRING$(255, "L")
    W2 = 0
    WHILE W2 < 2 AND B
      PRINT CHR$(ABS(-N2) MOD 256)
      ERR = 0: KILL "nosuch4.txt"
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      WRITE #FNO, (NOT X) + .3, LONG$
      PRINT #FNO, LEFT$(COMMAND$, 6); B \ (ABS(C) + 1)
      WRITE #FNO, Y, A$ + SA$(H4)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      W2 = W2 + 1
    WEND
    IF A THEN PRINT USING "Total .## kg"; SGN(NA(5)), F2(1., C, A);
  NEXT
  RANDOMIZE B \ (ABS(RND(0)) + 1)
  ON ABS(B = C) MOD 4 GOSUB 9000, 9000, 9000
END IF
ON ABS(276. AND B) MOD 4 GOSUB 9000, 9000, 9000
W3 = 0
WHILE W3 < 4
  FOR I4 = 2 TO 0 STEP -2
    IF ABS(NM(H2, H3)) THEN ' block
      OPEN "o", #9, "gen2.txt"
      WRITE #9, NM(H2, H3) <= NA(1), LONG$
      CLOSE #9
      OPEN "I", #9, "gen2.txt"
      INPUT #9, A$, B$: A$ = LEFT$(A$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 9
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      ON ABS(A * 6) MOD 4 GOSUB 9000, 9000, 9000
      PRINT USING "##.## _# ! ### kg"; C; S$ + "6XZ";
    END IF
    NAME$ = LEFT$(S$ + (TIME$ + SA$(6)), 16): PRINT NM(ABS(NM(H2, H3)) MOD 4, H3) ; (NM(ABS(NA(4)) MOD 4, H3)) ; SPACE$(C MOD 6): RESTORE: READ Y, TOTAL, A
    NA(7) = LEN(SA$(H4)) AND B \ (ABS(.9) + 1)
    W5 = 0
    WHILE W5 < 3 AND X
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      WRITE #FNO, X + NM(H2, H3), "#'" + ""
      WRITE #FNO, NOT VAL(STR$(Y)), SA$(H4) + S$
      WRITE #FNO, B, "2,49**35" + SA$(5)
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, S$, S$: S$ = LEFT$(S$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "o", #3, "gen4.txt"
      WRITE #3, Y, STRING$(2, "b")
      CLOSE #3
      OPEN "I", #3, "gen4.txt"
      INPUT #3, A$, A$: A$ = LEFT$(A$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 3
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "w", #FNO, "gen5.txt"
      PRINT #FNO, "Z6:#A"; C
      CLOSE #FNO
      OPEN "I", #FNO, "gen5.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      W5 = W5 + 1
    WEND
    NA(I4) = I4
  NEXT I4
  W3 = W3 + 1
WEND
W6 = 0
WHILE W6 < 2 AND RND(0) + NM(H2, H3)
  IF CINT((NOT 2.13)) THEN LINE INPUT S$: S$ = LEFT$(S$, 9): ERR = 0: KILL "nosuch8.txt"
  W6 = W6 + 1
WEND
N2 = ATN(NM(H2, H3) + (NA(1) - TOTAL))
D7 = 0
DO
  D7 = D7 + 1: IF D7 > 4 THEN EXIT DO
  PRINT: ' a comment
  GOTO 10000
  IF B - A THEN NA(1) = (B$ = NAME$) ^ 1
  10000 LINE INPUT NAME$: NAME$ = LEFT$(NAME$, 9)
LOOP
PRINT: PRINT USING "Total ####."; LOG10(ABS(C) + 1)
ON ABS(ERR) MOD 4 GOTO 10010, 10020
W8 = 0
WHILE W8 < 4
  FOR I9 = 3 TO 5
    FOR J10 = 1 TO 3
      PRINT USING "###|! kg"; C + NM(H2, H3); CHR$(ABS(RND) MOD 256); SGN(TOTAL ^ 1); SA$(1) + S$: SWAP NA(H1), N2: H1 = ABS(ABS(Y)) MOD 11: NA(H1) = NOT C
  NEXT J10, I9
  GOTO 10030
  10030 PRINT -ABS(Y);B - TOTAL; ERR - RND(0)
  01004 NA(4) = MID$(NAME$, 3) < SA$(H4)
  W8 = W8 + 1
WEND
10010
10020 PRINT USING "Total ### kg"; FREEFILE; (C - RND(0))
PRINT "done"
END
9000 H4 = ABS(NM(H2, H3) - 107) MOD 7: SA$(H4) = LEFT$(STRING$(NA(2) MOD 5, ABS(NOT (-N2)) MOD 256) + (SA$(H4) + ""), 32)
  RETURN
