DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = C
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
FOR I1 = 2 TO 2
  PRINT USING "Total #|\  \ _# ####."; C
NEXT I1
ON ABS(X) MOD 4 GOSUB 9000, 9000, 9000
PRINT USING "&x=\  \ kg"; B$: INPUT "Value"; C, T$
FOR I2 = 5 TO 3 STEP -1
  D3 = 0
  DO
    ON ABS(ASC(T$ + "x")) MOD 4 GOSUB 9000, 9000, 9000
    D3 = D3 + 1
  LOOP UNTIL D3 >= 1 OR NA(6)
  NA(4) = A: PRINT NOT LEN("4");; B; RIGHT$(SA$(6), N2)
  NA(I2) = I2
NEXT I2
W4 = 0
WHILE W4 < 1
  LONG$ = SPACE$(ABS(RND - (NM(H2, H3))) MOD 256)
  W4 = W4 + 1
WEND
ON ABS(EXP((NOT 5) MOD 40) MOD 997) MOD 4 GOSUB 9000, 9000, 9000
PRINT LEFT$(ENVIRON$(RND), 9);; LEFT$(SA$(2), Y) ; RND(X): WRITE CHR$(ABS(X) MOD 256)
FOR I5 = 3 TO 7
  C = SQR(ABS(RND(TOTAL)))
  ON ABS(3) MOD 4 GOSUB 9000, 9000, 9000
  FOR I6 = 3 TO 0 STEP (-1.5)
    FOR I7 = 5 TO 2 STEP -2
      FNO = FREEFILE
      OPEN "O", #FNO, "gen1.txt"
      PRINT #FNO, STR$(NOT X); -(1.59 - 7)
      WRITE #FNO, N2, LONG$
      WRITE #FNO, NOT .3 + .3, "c?&" + SA$(5)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      WRITE #FNO, NOT (NOT (-C)) + FREEFILE, MID$(B$, .6, NA(4))
      WRITE #FNO, NM(H2, H3) + (NOT RND(0)), LONG$
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen2.txt"
      OPEN "o", #4, "gen3.txt"
      PRINT #4, LEFT$(ENVIRON$((B)), 9); Y != A
      WRITE #4, ATN(Y ^ 3), LONG$
      CLOSE #4
      OPEN "A", 4, "gen3.txt": PRINT #4, LOF(4): CLOSE
      OPEN "I", #4, "gen3.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 4
      KILL "gen3.txt"
      NA(I7) = I7
    NEXT
  NEXT
  IF (-ERR) + (.8) THEN 10000
  10000 RESTORE: READ A$, A
  10010
NEXT I5
IF LEN("01,&9") THEN
  S$ = "4" + "B"
ENDIF
ON ABS(SQR(ABS(2.))) MOD 4 GOSUB 9000, 9000, 9000
RESTORE: READ Y, B$, TOTAL
PRINT "done"
END
9000 WRITE
  FOR I8 = 2 TO 2 STEP -1
    IF .9 THEN A = NAME$ + ",:4" < SA$(1) + SA$(H4)
  NEXT I8
  Y = ATN(TAN(NM(H2, H3))) MOD (ABS(TAND((-FREEFILE) MOD 90)) + 1)
  D9 = 0
  DO WHILE D9 < 4 AND TOTAL - 7.5
    IF NA(9) THEN
      RESTORE: FOR R10 = 0 TO 3: READ NA(R10): NEXT R10
      IF (Y) THEN 10020
      GOTO 10030
      10020
      10030 A = 2.11111111
    ELSEIF SA$(H4) >= RIGHT$("", NA(7)) THEN IF Y THEN ERR = 0: KILL "nosuch0.txt"
      PRINT RIGHT$("&c#", N2);; MID$(SA$(H4), RND, NA(7))
      FNO = FREEFILE
      OPEN "o", #FNO, "gen4.txt"
      WRITE #FNO, NA(9) \ (ABS(Y) + 1), SA$(H4)
      WRITE #FNO, -NM(H2, H3), CHR$(ABS(Y) MOD 256)
      PRINT #FNO, SA$(6) + SA$(H4); NM(H2, H3)
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF ATN(EXP(SIN((-NM(H2, H3) ^ 3)) MOD 40)) THEN
      PRINT USING "Total \  \|####.x=\\_!"; B$ + S$; TOTAL
      WRITE A$
    ENDIF
    RESTORE: FOR R11 = 0 TO 4: READ NA(R11): NEXT R11
    D9 = D9 + 1
  LOOP
  RETURN
