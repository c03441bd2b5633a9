DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = NOT ABS((A))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
H2 = ABS(RND + NM(H2, H3)) MOD 4: H3 = 1: NM(H2, H3) = SGN((9.18 - X) * A)
NA(4) = (4 / (ABS(RND(0)) + 1)) MOD (ABS(0.8 \ (ABS(NOT (-TOTAL)) + 1)) + 1): T$ = STRING$(Y MOD 5, ABS(X) MOD 256)
H1 = ABS(NA(0) AND (-A)) MOD 11: NA(H1) = (RND(0) + 5.95) \ (ABS(SGN(-Y ^ 1)) + 1)
D1 = 0
DO WHILE D1 < 3 AND (NOT NA(9) - .8)
  H1 = ABS(ABS(NOT NM(H2, H3))) MOD 11: NA(H1) = (-(Y - FREEFILE - SIN(-NM(H2, H3)))) MOD 997: ERR = 0: SHELL "exit 3"
  X = C
  WRITE LEFT$(NAME$, NOT X)
  D1 = D1 + 1
LOOP
H4 = ABS(DATE$ < SA$(3)) MOD 7: SA$(H4) = NAME$: H4 = ABS(C) MOD 7: SA$(H4) = STRING$(2, "a"): Y = NM(H2, H3)
H4 = ABS(SGN((C))) MOD 7: SA$(H4) = OCT$(.9 MOD 100000)
IF INSTR(SA$(H4), SA$(H4)) THEN
  IF INSTR(LONG$, T$) THEN A = 2.11111111
  IF NM(H2, H3) - ERR THEN ERR = 0: KILL "nosuch2.txt": LONG$ = STRING$(255, "L"): TOTAL = NM(H2, H3)
  FOR I2 = 3 TO 1 STEP -2
    FOR J3 = 1 TO 3
      IF TIMER THEN B = ATN(ATN((A ^ 3)) - X \ (ABS(RND(0)) + 1))
  NEXT J3, I2
ELSEIF NA(7) THEN
ELSEIF .5 + TOTAL \ (ABS(TOTAL) + 1) THEN LET A$ = LEFT$("2&yAb. 7" + ("/#b" + NAME$), 21)
  IF B - (-B) THEN 10000
  FOR I4 = 5 TO 1 STEP -.5
    D5 = 0
    DO
      NA(8) = A - NA(9) >= SGN(TOTAL ^ 2)
      D5 = D5 + 1
    LOOP UNTIL D5 >= 3 OR 0
  NEXT
  10000 A = SQR(ABS(2))
  10010 IF A \ (ABS(NM(H2, H3)) + 1) THEN H2 = ABS(ASC(NAME$ + "x")) MOD 4: H3 = 3: NM(H2, H3) = 955.71 AND ABS(TOTAL) ^ .5
  10020 PRINT ERR AND B ; LEFT$(COMMAND$, 6)
END IF
PRINT USING ".## \  \x=####. kg"; NAME$ = "z?';794%", " ": A$ = B$: RESTORE: READ S$, Y
W6 = 0
WHILE W6 < 2 AND INT(TOTAL)
  W7 = 0
  WHILE W7 < 1 AND (-876.85) + C
    PRINT
    IF NM(H2, H3) THEN 10030
    10030 PRINT LEFT$(LONG$, 68) = NAME$
    01004
    W7 = W7 + 1
  WEND
  FOR I8 = 4 TO 2 STEP (-1.5)
    IF (Y) AND N2 THEN EXIT FOR
    PRINT USING "#|&_!"; 5, S$
  NEXT I8
  W6 = W6 + 1
WEND
ERR = 0: KILL "nosuch0.txt"
LINE INPUT S$: S$ = LEFT$(S$, 9)
LONG$ = ENVIRON$("NOVIKGEN2"): PRINT OCT$(.3 MOD 100000), LEFT$(COMMAND$, 6)
IF SQR(ABS(A)) THEN
  D9 = 0
  DO
    D9 = D9 + 1: IF D9 > 4 THEN EXIT DO
    LONG$ = SPACE$(ABS(A / (ABS(Y) + 1)) MOD 256)
    IF VAL(STR$(NM(H2, H3))) THEN 10050
    A = (-2) \ (ABS(NA(7) + (-A)) + 1)
    10050
    1006.5 SWAP N2, B
  LOOP
ELSEIF X + NA(10) <> ABS(-B) THEN
  ERR = 0: KILL "nosuch7.txt"
  H4 = ABS(F1(C, B, TIMER)) MOD 7: SA$(H4) = LEFT$("X2#_ " + "" + (NAME$ + "\a\9"), 35)
ELSEIF -F1(F1(NM(H2, H3), Y, X), NA(8), N2) THEN
ELSE
  W10 = 0
  WHILE W10 < 2 AND TIME$ >= "!2,-18"
    D11 = 0
    DO UNTIL D11 >= 4 OR NM(H2, H3)
      LONG$ = ENVIRON$("NOVIKGEN1"): H1 = ABS(9 ^ 1) MOD 11: NA(H1) = COSD((X)) < (TOTAL > 2.): IF NA(ABS(X) MOD 11) THEN H2 = ABS(314.) MOD 4: H3 = 1: NM(H2, H3) = LEN(S$) - (NOT X): LET TOTAL = -N2
      TOTAL = ATN(F1(Y, NA(5), A) ^ 1)
      SWAP NA(H1), X: N2 = (B$ >= A$) - (NOT RND(0) != (ERR))
      D11 = D11 + 1
    LOOP
    IF 8. THEN
      SWAP NA(H1), Y
      REM "BC(,;2+"
      LONG$ = ENVIRON$("NOVIKGEN2"): RANDOMIZE (B) AND (-Y)
    ELSEIF NM(H2, H3) THEN H1 = ABS((-X) OR N2) MOD 11: NA(H1) = DOW(10, 7, 1999)
    ELSEIF 8.88 THEN LONG$ = ENVIRON$("NOVIKGEN1")
    ELSE
      IF F1(X, -C, FREEFILE) THEN A = SIN(F1((-9.) MOD (ABS(880.) + 1), FIX(1.), Y + B))
    END IF
    W10 = W10 + 1
  WEND
END IF
IF B THEN 10070
D12 = 0
DO WHILE D12 < 1 AND B + (-A)
  GOTO 10080
  IF 269. THEN
    ON ABS(NOT DOW(10, 10, 1)) MOD 5 GOTO 10090, 10100, 01011
    10090 LET X = TAND((N2 - A) MOD 90)
    10100 NA(6) = (NM(H2, H3) <> B) - RND(0)
    01011 WRITE A; ABS(N2) ^ .5
  ELSEIF (-SGN(NA(2))) > N2 THEN
    PRINT
    H2 = ABS(NA(8) \ (ABS(C) + 1)) MOD 4: H3 = 0: NM(H2, H3) = ABS(X != NA(1)) ^ .5
  ELSE
    IF NOT F1(-Y, 8., -TOTAL) THEN SWAP SA$(H4), S$
    PRINT (-C) - N2; (442) + TOTAL;: N2 = 4
  END IF
  C = SQR(ABS(FREEFILE <= B))
  10080 PRINT USING "\  \_!"; LEFT$(COMMAND$, 6); NAME$; STRING$(B MOD 5, ABS(NM(H2, H3)) MOD 256); STRING$(2, "z")
  D12 = D12 + 1
LOOP
W13 = 0
WHILE W13 < 3
  IF .8 - N2 THEN
    GOTO 10120
    10120
  ELSE ERR = 0: SHELL "false"
    TOTAL = -NM(ABS(F1(Y, B, A)) MOD 4, H3)
  ENDIF
  D14 = 0
  DO
    LONG$ = NAME$: PRINT LEFT$(ENVIRON$("HOME"), 12) ; N2
    WRITE VAL(STR$(3)); STRING$(NM(H2, H3) MOD 5, ABS(B) MOD 256), A * (NOT 6.)
    IF TOTAL / (ABS(RND) + 1) THEN
      RESTORE: FOR R15 = 0 TO 4: READ NA(R15): NEXT R15
    ENDIF
    D14 = D14 + 1
  LOOP UNTIL D14 >= 3 OR TOTAL MOD (ABS(B) + 1)
  FNO = FREEFILE
  OPEN "w", #FNO, "gen1.txt"
  WRITE #FNO, NA(3) + TOTAL, RTRIM$(",&)")
  WRITE #FNO, (TAND((-TOTAL) MOD 90)), MID$(B$, 0, TOTAL)
  PRINT #FNO, DATE$ + " z&*6"; ATN(TIMER ^ 2)
  CLOSE #FNO
  OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
  OPEN "I", #FNO, "gen1.txt"
  INPUT #FNO, B$, A$: B$ = LEFT$(B$, 20): A$ = RIGHT$(A$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  W13 = W13 + 1
WEND
H1 = ABS(RND > A) MOD 11: NA(H1) = SGN(VAL(T$)) <= TOTAL
10070 PRINT ABS(NM(H2, H3)) ^ .5 ; ASC("xBc/_ +" + "x");; (-3.30)
PRINT "done"
END
