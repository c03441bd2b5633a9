DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = ABS((VAL(STR$((TIMER)))))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT USING "# _# .##"; NM(H2, H3) MOD (ABS(688.) + 1), NM(H2, H3) != .6
LONG$ = SPACE$(ABS(LOG10(ABS(N2) + 1)) MOD 256)
FOR I1 = 3 TO 0 STEP (-1.5)
  RANDOMIZE -(A - RND)
  IF COSD(0.7) THEN PRINT 164 - (-X), TAND(NM(H2, H3) MOD 90) ; SA$(2) + "A2" + (B$ + SA$(4))
  IF ABS(A) ^ .5 THEN ' block
    IF NM(H2, H3) THEN 10000
    NA(8) = NM(ABS(877) MOD 4, H3): PRINT -LOG(ABS(NA(7)) + 1), CINT(NOT A): IF -B THEN S$ = LEFT$(ENVIRON$(FREEFILE), 9)
    10000
    10010
  ELSE
    W2 = 0
    WHILE W2 < 2
      OPEN "w", #1, "gen1.txt"
      PRINT #1, A$; NM(H2, H3)
      WRITE #1, SGN(N2), LEFT$(ENVIRON$("HOME"), 12)
      PRINT #1, SA$(0) + A$; ATN((C) ^ 3)
      CLOSE #1
      OPEN "A", 1, "gen1.txt": PRINT #1, LOF(1): CLOSE
      OPEN "I", #1, "gen1.txt"
      WHILE NOT EOF(1)
        LINE INPUT #1, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 1
      KILL "gen1.txt"
      OPEN "w", #1, "gen2.txt"
      PRINT #1, MID$(A$, Y); NA(2) MOD (ABS(NM(H2, H3)) + 1)
      PRINT #1, CHR$(ABS(TOTAL) MOD 256); NM(H2, H3) < B
      CLOSE #1
      OPEN "I", #1, "gen2.txt"
      WHILE NOT EOF(1)
        LINE INPUT #1, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 1
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      TOTAL = NM(H2, H3)
      W2 = W2 + 1
    WEND
  ENDIF
  D3 = 0
  DO WHILE D3 < 2 AND C
    IF FREEFILE <> 203 THEN ' block
      B$ = LEFT$(LONG$, 30)
      IF NOT TOTAL - NA(9) THEN NA(9) = ATN(TAN(TOTAL <= B))
      TOTAL = 8
    ELSEIF ABS(Y + A) THEN X = INT(ABS(NOT A) ^ .5)
    ELSEIF NA(8) + NM(H2, H3) - DOW(24, 11, 9999) THEN
    ELSE
      IF TIMER \ (ABS((4)) + 1) THEN EXIT DO
      FNO = FREEFILE
      OPEN "O", #FNO, "gen3.txt"
      PRINT #FNO, "&CCZx&x" + S$; N2
      CLOSE #FNO
      OPEN "A", FNO, "gen3.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
    ENDIF
    LONG$ = CHR$(ABS(NA(6)) MOD 256)
    D3 = D3 + 1
  LOOP
  NA(I1) = I1
NEXT
OPEN "w", #1, "gen4.txt"
PRINT #1, S$; SA$(1) <> S$
PRINT #1, A$; A / (ABS(RND) + 1)
CLOSE #1
OPEN "I", #1, "gen4.txt"
WHILE NOT EOF(1)
  LINE INPUT #1, A$: A$ = LEFT$(A$, 20)
WEND
CLOSE 1
KILL "gen4.txt"
WRITE STRING$(2, "a"); TIME$
IF 4 \ (ABS(.4) + 1) THEN
  IF LEN(LONG$) THEN
    IF (-(-Y) ^ 2) MOD 997 THEN
      H1 = ABS(A) MOD 11: NA(H1) = SGN(-((SGN(C)) - F1(B, NM(H2, H3), -6.)))
      C = TAND(SGN((-EXP(B MOD 40))) MOD 90)
    ELSEIF RND(0) THEN
      H2 = ABS(VAL(STR$(A))) MOD 4: H3 = 2: NM(H2, H3) = (NOT B + Y) >= Y
      PRINT LOG(ABS(RND(0)) + 1);; B + NM(H2, H3)
    ELSE
      PRINT: LINE INPUT NAME$: NAME$ = LEFT$(NAME$, 9): A$ = LEFT$(ENVIRON$("HOME"), 12)
      LONG$ = ENVIRON$("NOVIKGEN1")
    END IF
    Y = NM(H2, H3)
    H4 = ABS(F1((A), TOTAL, TOTAL)) MOD 7: SA$(H4) = SA$(H4)
  ELSE WRITE LEFT$(COMMAND$, 6)
    IF 3 THEN X = NOT TIMER
  END IF
  IF NM(H2, H3) / (ABS(N2) + 1) THEN SWAP B, Y: REM "8:y"
  NAME$ = LEFT$(COMMAND$, 6)
ELSE LET Y = ATN(EXP(N2 MOD 40))
END IF
IF (ATN(NM(H2, H3))) THEN H4 = ABS(B$ >= S$) MOD 7: SA$(H4) = LEFT$(LEFT$(ENVIRON$(NA(7)), 9) + (S$ + A$), 6)
WRITE
PRINT
SWAP SA$(6), NAME$: LINE INPUT T$: T$ = LEFT$(T$, 9)
PRINT "done"
END
