DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = (P1 OR P2) - ((-P2) != NA(1))
DEF F2(P1, P2) = EXP(SIN(FREEFILE + (-P2)) MOD 40) MOD 997
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT USING "&|\\|###_!"; LEFT$("B", C), S$ + SA$(H4); 6 + ERR, S$: LINE INPUT S$: S$ = LEFT$(S$, 9): PRINT USING "Total ###"; ABS(N2) ^ .5: PRINT UCASE$(SA$(H4));STR$(N2);; NA(0) * 547: WRITE: PRINT
IF B > X THEN
  X = CHR$(ABS(B) MOD 256) >= SA$(1)
  A = Y
  IF DOW(14, 7, 9999) THEN SWAP Y, C
ELSE
  IF NM(ABS(2.) MOD 4, H3) THEN 10000
  D1 = 0
  DO
    D1 = D1 + 1: IF D1 > 3 THEN EXIT DO
    OPEN "w", #1, "gen1.txt"
    WRITE #1, SQR(ABS(A)), LEFT$(COMMAND$, 6)
    WRITE #1, INSTR(NA(7), SA$(0), S$), LEFT$("", B)
    CLOSE #1
    OPEN "I", #1, "gen1.txt"
    WHILE NOT EOF(1)
      LINE INPUT #1, A$: A$ = LEFT$(A$, 20)
    WEND
    CLOSE 1
    KILL "gen1.txt"
    W2 = 0
    WHILE W2 < 2 AND A
      LONG$ = SPACE$(ABS(NOT (NA(10)) * 6.54) MOD 256): PRINT USING "&|##.##|! kg"; STRING$(ABS(B) MOD 7, SA$(2)), X; RIGHT$("", FREEFILE); LONG$
      PRINT USING "Total ! \\x=! kg"; "b"; "1'8.\" + NAME$
      W2 = W2 + 1
    WEND
    IF (9 + N2) THEN INPUT "Value"; A, S$
  LOOP
  10000 C = NAME$ = NAME$
END IF
IF RND THEN ' block
  LONG$ = ENVIRON$("NOVIKGEN0")
ELSEIF -F2(-("cz)C!%7" <> T$), A) THEN
  IF (NM(H2, H3)) THEN RANDOMIZE F2(4, C)
ELSE INPUT "Value"; B, A$
  OPEN "w", #9, "gen2.txt"
  WRITE #9, 2. * TOTAL, NAME$
  CLOSE #9
  OPEN "I", #9, "gen2.txt"
  INPUT #9, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
  CLOSE 9
  KILL "gen2.txt"
END IF
IF SGN(653) THEN
  PRINT USING "Total \\ ##.##x=###"; T$: A$ = MID$(SA$(H4) + "", N2)
  INPUT "Value"; X, T$
ELSE
END IF
W3 = 0
WHILE W3 < 2
  IF C THEN RESTORE: READ A$, Y
  W3 = W3 + 1
WEND
IF Y THEN LONG$ = ENVIRON$("NOVIKGEN2")
LINE INPUT T$: T$ = LEFT$(T$, 9)
LONG$ = SPACE$(ABS((ABS(TOTAL))) MOD 256)
IF -INSTR(-B, SA$(H4), B$) THEN ' block
  H2 = ABS(TOTAL <> A) MOD 4: H3 = 3: NM(H2, H3) = (ABS(9) ^ .5)
  INPUT "Value"; TOTAL, T$
  PRINT RND(0) / (ABS(B) + 1);; F2(ERR, -N2)
ELSEIF SIN(NA(5) ^ 3) THEN
  PRINT LTRIM$(SA$(4)); SA$(H4), CINT(-X)
  IF Y + ERR THEN ' block
    SWAP SA$(H4), S$
    GOTO 10010
    10010
  ELSEIF (NOT B MOD (ABS(NA(10)) + 1)) = F1(2.16, N2, -B) THEN
  ELSEIF NM(H2, H3) * DOW(2, 1, 1999) THEN
    H1 = ABS(SIN(B ^ 3)) MOD 11: NA(H1) = SQR(ABS(SIN(B ^ 1)))
  END IF
END IF
PRINT USING ".##|##.## _# \\_!"; ABS(-A) ^ .5; LEN(TIME$); LCASE$(LONG$); NOT TAN(FREEFILE)
D4 = 0
DO WHILE D4 < 2 AND B
  IF F1(N2, NM(H2, H3), NA(6)) THEN LONG$ = STRING$(255, "L")
  IF "451XZ+8c" >= DATE$ THEN
    ON ABS(Y) MOD 4 GOTO 10020, 10030
    IF SQR(ABS((TOTAL))) THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      PRINT #FNO, "y"; SGN(TAN(X))
      PRINT #FNO, STR$(0); Y < C
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, NAME$, B$: NAME$ = LEFT$(NAME$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      KILL "gen3.txt"
    ELSEIF SQR(ABS(B)) * ((-NA(9)) OR TOTAL) THEN
    ELSEIF ABS(-INSTR(TOTAL, A$, NAME$)) ^ .5 THEN
      GOTO 01004
      01004
      10050
      1006.5 RESTORE: READ TOTAL, A, TOTAL, A$, N2
    ENDIF
    10020 PRINT USING "##.## kg"; ATN(EXP(A MOD 40)), TIMER OR NA(7), (-.1) ^ 3;
    10030
  ELSEIF N2 THEN PRINT 21 ^ 3 ; SA$(3) + RIGHT$(SA$(5), .1) ; B
    H2 = ABS(LEN("/:_")) MOD 4: H3 = 1: NM(H2, H3) = SGN(NA(10) - 792): PRINT SA$(5) + UCASE$("zC'7:7")
    IF X THEN
      GOTO 10070
      PRINT USING "Total !x=####. kg"; LEFT$(COMMAND$, 6), NA(3) - (NOT NA(4)); SA$(5) + S$, RND(Y)
      FNO = FREEFILE
      OPEN "O", #FNO, "gen4.txt"
      WRITE #FNO, SGN(VAL(DATE$)), B$ + ",1Y4_;ax"
      WRITE #FNO, F2(C, X), LEFT$(ENVIRON$(.5), 9)
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      10070 Y = (ABS(N2) ^ .5 - F2(X, TOTAL)) MOD 997
      10080 PRINT
    ELSEIF NM(ABS(EXP(NM(H2, H3) MOD 40) MOD 997) MOD 4, H3) THEN
      LONG$ = ENVIRON$("NOVIKGEN1"): IF (Y = TOTAL) THEN H4 = ABS(NA(6) \ (ABS(NA(7)) + 1)) MOD 7: SA$(H4) = STRING$(RND MOD 5, ABS(N2) MOD 256)
    ELSE WRITE TOTAL
      OPEN "w", #2, "gen5.txt"
      PRINT #2, SA$(4); C ^ 1 MOD 997
      PRINT #2, LEFT$(B$, -NM(H2, H3)); 6 \ (ABS(X) + 1)
      WRITE #2, NOT NA(5), MID$(NAME$, TIMER, B)
      CLOSE #2
      OPEN "I", #2, "gen5.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      H1 = ABS((C > NM(H2, H3))) MOD 11: NA(H1) = -((-439 \ (ABS(ERR) + 1)) != (NOT NA(ABS(TOTAL) MOD 11)))
    ENDIF
  ELSEIF (ASC(STR$(-.7))) THEN PRINT 445 <= (ERR),
    S$ = MID$(STRING$(2, "z"), .4, Y)
  ELSE LONG$ = STRING$(255, "L")
    REM ""
  END IF
  D4 = D4 + 1
LOOP
PRINT "done"
END
