DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF -RND / (ABS(X) + 1) THEN ' block
  ON ABS(NM(H2, H3)) MOD 4 GOSUB 9000, 9000, 9000
ELSEIF ABS(SGN(VAL(SA$(H4)))) THEN
  OPEN "w", #7, "gen1.txt"
  PRINT #7, LONG$; LOG10(ABS(NM(H2, H3)) + 1)
  PRINT #7, NAME$; RND
  CLOSE #7
  OPEN "I", #7, "gen1.txt"
  INPUT #7, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
  CLOSE 7
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
ELSEIF ABS(NM(H2, H3) != NA(5)) THEN
ELSE RESTORE: READ Y, B
  IF COSD(-Y) THEN
    ON ABS(6.17 <> (8)) MOD 4 GOSUB 9000, 9000, 9000
    FOR I1 = 3 TO 0 STEP (-1.5)
      FOR J2 = 1 TO 1
        FNO = FREEFILE
        OPEN "w", #FNO, "gen2.txt"
        WRITE #FNO, SIN(C ^ 2), DATE$ + SA$(H4)
        WRITE #FNO, VAL(STR$(-NM(H2, H3))), MID$(TIME$, RND(0), B)
        CLOSE #FNO
        OPEN "I", #FNO, "gen2.txt"
        WHILE NOT EOF(FNO)
          LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
        WEND
        CLOSE FNO
        ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    NEXT J2, I1
    LONG$ = ENVIRON$("NOVIKGEN0")
  ELSE
    D3 = 0
    DO
      ON ABS(ATN(N2 ^ 2)) MOD 3 GOTO 10000
      10000
      D3 = D3 + 1
    LOOP UNTIL D3 >= 3 OR (-A)
    IF 1.44 THEN
      OPEN "w", #2, "gen3.txt"
      WRITE #2, NA(ABS(4) MOD 11), A$ + NAME$
      WRITE #2, ABS(3) ^ .5, T$
      WRITE #2, B MOD (ABS(TOTAL) + 1), STRING$(NA(2) MOD 5, ABS(Y) MOD 256)
      CLOSE #2
      OPEN "A", 2, "gen3.txt": PRINT #2, LOF(2): CLOSE
      OPEN "I", #2, "gen3.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF SIN((.4 + C) ^ 1) THEN IF ABS(B) THEN PRINT NA(ABS(NOT NM(H2, H3)) MOD 11);; LONG$
    ELSEIF .1 ^ 3 \ (ABS(NA(3) - Y) + 1) THEN
    ELSE
      NA(0) = SIN(TAN(Y MOD (ABS(-NM(H2, H3)) + 1)))
    END IF
  ENDIF
END IF
PRINT USING "\\x=### .##_!"; LONG$, (-3) / (ABS(NA(8)) + 1); 9.39; "Y/6-'B3!";
IF ABS(B) THEN 10010
IF NA(2) THEN
  GOSUB 9000
  LONG$ = SPACE$(ABS(NA(9) != A) MOD 256)
END IF
FOR I4 = 3 TO 3
  W5 = 0
  WHILE W5 < 3 AND RND
    IF ABS(NA(9)) ^ .5 THEN PRINT B$ ; MID$("(2*", B)
    FOR I6 = 1 TO 0 STEP -1
      IF INSTR("%c _x#", "xa .zb") THEN REM "CY;. a"
      B = (-TOTAL) MOD (ABS(B) + 1) / (ABS(-INSTR("C9", "*BB?'y")) + 1)
      NA(2) = ABS(ERR + 6) ^ .5
    NEXT I6
    WRITE SA$(5) + T$
    W5 = W5 + 1
  WEND
NEXT I4
ON ABS(C + C) MOD 4 GOSUB 9000, 9000, 9000
IF 992 * NA(1) THEN 10020
10010 PRINT USING "####. kg"; X
10020 PRINT B$
IF NOT ABS(.4) THEN
  REM "Zx.Y-2+": CLS
  H2 = ABS((NOT X) <= NM(H2, H3)) MOD 4: H3 = 2: NM(H2, H3) = Y - (-NA(0)) < DOW(3, 5, ABS(C) MOD 500 + 1800)
ENDIF
IF ABS(NM(H2, H3)) ^ .5 THEN
  PRINT
  ON ABS(ABS(4.20) ^ .5) MOD 5 GOTO 01004, 10050, 1006.5
  01004 GOSUB 9000
  10050
  1006.5 Y = RND(A + TOTAL)
ELSE NA(1) = SGN(TAN(Y)) + (-ASC(LEFT$(LONG$, 61) + "x"))
  PRINT USING ".##_!"; (SA$(0) >= SA$(H4)); (SQR(ABS(TOTAL)));
  ON ABS(N2) MOD 4 GOSUB 9000, 9000, 9000
ENDIF
10030
PRINT "done"
END
9000 RESTORE: READ S$, C
  A = ABS((NOT Y) \ (ABS(X) + 1))
  RETURN
