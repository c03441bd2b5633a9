DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF (RND(4.60)) THEN SWAP SA$(5), NAME$: RESTORE: READ B, S$
D1 = 0
DO
  TOTAL = B
  D1 = D1 + 1
LOOP WHILE D1 < 4 AND SQR(ABS(B))
BEEP: H1 = ABS(NA(6)) MOD 11: NA(H1) = ABS(NAME$ >= ""): B = SGN(INSTR(Y, "B", T$) ^ 3)
RANDOMIZE NA(ABS(3) MOD 11)
FOR I2 = 4 TO 2 STEP -1
  FOR J3 = 1 TO 1
    PRINT;
    REM ""
NEXT J3, I2
W4 = 0
WHILE W4 < 4 AND 357.89
  FOR I5 = 4 TO 3 STEP (-1.5)
    N2 = COSD(ABS(NM(H2, H3)))
    GOTO 10000
    H1 = ABS(A * NM(H2, H3)) MOD 11: NA(H1) = (S$ = SA$(H4)) \ (ABS(SGN(Y)) + 1): PRINT USING "Total #x=\\_!"; ABS(C); SA$(H4); -RND
    D6 = 0
    DO UNTIL D6 >= 3 OR N2
      OPEN "O", #8, "gen1.txt"
      WRITE #8, (-ERR) AND (.4), LONG$
      CLOSE #8
      OPEN "A", 8, "gen1.txt": PRINT #8, LOF(8): CLOSE
      OPEN "I", #8, "gen1.txt"
      INPUT #8, A$, B$: A$ = LEFT$(A$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 8
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      D6 = D6 + 1
    LOOP
    10000
    10010 PRINT USING "Total ####. ####.|#"; S$ = A$; .2 >= ERR, ABS(NA(3));
    10020 IF RND(318.) THEN H1 = ABS(C) MOD 11: NA(H1) = -NA(ABS(ABS(-1.)) MOD 11)
  NEXT
  FOR I7 = 1 TO 0 STEP -2
    W8 = 0
    WHILE W8 < 1
      NA(2) = -INSTR(SA$(H4), "%99")
      ON ABS(LEN(SA$(5))) MOD 4 GOSUB 9100, 9000, 9200
      W8 = W8 + 1
    WEND
    H1 = ABS(TIME$ <> "YzB") MOD 11: NA(H1) = NA(5)
    IF LEN(TIME$) THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, "x'+"; -Y
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      KILL "gen2.txt"
      IF ABS(-N2) ^ .5 THEN SWAP SA$(6), S$
      H1 = ABS(ABS(NOT 3) ^ .5) MOD 11: NA(H1) = FREEFILE
    ELSEIF N2 THEN
      B = 3: IF NA(7) / (ABS(X) + 1) THEN PRINT USING "Total .## _# \  \ _# !_!"; 4.77 AND Y, "3#Y.z" + SA$(H4); S$
    ELSEIF ASC(STR$(-(FREEFILE - 913))) THEN
    ELSE
    END IF
    GOTO 10030
    10030 B = (INSTR(NOT Y, CHR$(ABS(-TOTAL) MOD 256), MID$("zZ3?* ", NOT B)))
    NA(I7) = I7
  NEXT
  PRINT X; B$ ; (RND(0)): PRINT
  W4 = W4 + 1
WEND
W9 = 0
WHILE W9 < 2
  ON ABS(-N2) MOD 4 GOSUB 9000, 9100, 9000
  W9 = W9 + 1
WEND
ON ABS(TOTAL) MOD 4 GOSUB 9000, 9200, 9000
ENVIRON "NOVIKGEN9="
H2 = ABS(ABS(634.)) MOD 4: H3 = 4: NM(H2, H3) = ABS(FREEFILE MOD (ABS(B) + 1)): H1 = ABS(LEN(SA$(H4))) MOD 11: NA(H1) = SGN(VAL("zb:2%''" + TIME$))
IF ATN(VAL(".?%b7,-Y")) THEN
  GOSUB 9200
  PRINT USING "& \  \ _# ####. kg"; T$ + B$, CHR$(ABS(N2) MOD 256): REM "Zb"
  CLS
ELSEIF SIN(-TAN(INSTR(S$, "6x:%"))) THEN LONG$ = SPACE$(ABS((-A) = (Y)) MOD 256)
ELSE
END IF
GOTO 01004
SWAP Y, X
FOR I11 = 1 TO 4
  FOR J12 = 1 TO 2
    PRINT USING "\\|&_!"; LEFT$(COMMAND$, 6), LONG$; LEFT$(ENVIRON$("HOME"), 12), SA$(3) + S$
    LONG$ = STRING$(255, "L")
NEXT J12, I11
FOR I13 = 2 TO 2
  IF -INSTR(NA(3), B$, S$) THEN A = -SQR(ABS((-NA(2)))) * (TAN(B) MOD 997)
  W14 = 0
  WHILE W14 < 4 AND 9
    X = C: RANDOMIZE FIX(Y)
    W14 = W14 + 1
  WEND
NEXT
01004 SWAP SA$(H4), S$
D15 = 0
DO UNTIL D15 >= 3 OR NA(6) - (X)
  OPEN "w", #7, "gen3.txt"
  PRINT #7, LCASE$(A$); -Y
  WRITE #7, ABS(583.56), "%)b"
  CLOSE #7
  OPEN "A", 7, "gen3.txt": PRINT #7, LOF(7): CLOSE
  OPEN "I", #7, "gen3.txt"
  WHILE NOT EOF(7)
    LINE INPUT #7, NAME$: NAME$ = LEFT$(NAME$, 20)
  WEND
  CLOSE 7
  ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
  D15 = D15 + 1
LOOP
10050
1006.5 PRINT LONG$
PRINT "done"
END
9000 PRINT NA(3) / (ABS(TOTAL) + 1);674.
  ON ABS(NA(ABS(B) MOD 11)) MOD 4 GOSUB 9200, 9200, 9200
  PRINT LEFT$(ENVIRON$(TOTAL), 9);; C \ (ABS((TOTAL)) + 1)
  RETURN
9100 NA(6) = ABS(DOW(7, 10, 9999)) ^ .5
  WRITE SA$(3) + DATE$
  RETURN
9200 PRINT USING "Total \\_!"; "':?1 -*", STRING$(B MOD 5, ABS(-B) MOD 256)
  NA(8) = Y
  LONG$ = ENVIRON$("NOVIKGEN1")
  RETURN
