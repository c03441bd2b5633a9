DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF TOTAL THEN
  ON ABS(TAND(C MOD 90)) MOD 4 GOSUB 9100, 9100, 9000
ELSEIF ABS(6 ^ 3) THEN IF -X THEN RANDOMIZE B = NM(H2, H3)
  ON ABS(SGN((-EXP(X MOD 40)))) MOD 4 GOSUB 9000, 9100, 9000
  D1 = 0
  DO UNTIL D1 >= 1 OR (-7) / (ABS(B) + 1)
    H4 = ABS(ABS(TOTAL)) MOD 7: SA$(H4) = "": PRINT
    D1 = D1 + 1
  LOOP
ELSE
ENDIF
PRINT USING "Total ##.##_!"; DOW(10, 5, 1999), SQR(ABS(.2)), A - NA(4): RESTORE: READ T$, TOTAL
FOR I2 = 0 TO 3
  PRINT USING "Total ####. kg"; 31; NM(H2, H3), TAND(B MOD 90); B - TOTAL;
  IF B THEN
    ON ABS(C) MOD 4 GOSUB 9000, 9100, 9000
    ON ABS(NOT NM(H2, H3) <= (-1.)) MOD 4 GOSUB 9100, 9100, 9000
    IF ABS(NA(10)) THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen1.txt"
      WRITE #FNO, NAME$ < NAME$, LEFT$(COMMAND$, 6)
      PRINT #FNO, SA$(5) + SA$(2); C
      PRINT #FNO, T$ + SA$(H4); SQR(ABS(B))
      CLOSE #FNO
      OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen1.txt"
      SWAP S$, B$
      IF NM(H2, H3) MOD (ABS(NM(H2, H3)) + 1) THEN INPUT "Value"; N2, A$
    ELSEIF ATN(-X ^ 1) THEN
      X = INSTR("?*7a", LEFT$(T$, NA(8)))
    ELSE GOSUB 9000
    END IF
  END IF
  GOTO 10000
  W3 = 0
  WHILE W3 < 4
    IF INT(C) THEN ' block
      OPEN "O", #4, "gen2.txt"
      PRINT #4, "" + SA$(H4); X
      CLOSE #4
      OPEN "I", #4, "gen2.txt"
      INPUT #4, S$, S$: S$ = LEFT$(S$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 4
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      REM "&": PRINT CHR$(ABS(-N2) MOD 256): WRITE
      WRITE B; 2 * Y; "X(/#7*x."
    ELSEIF A THEN
      PRINT NAME$, SA$(0) + A$ ; SA$(3) + "6B" + (B$ + SA$(H4));
      PRINT USING ".##|!x=#"; ABS(-N2); SA$(H4) + S$, (A) \ (ABS(NM(H2, H3)) + 1)
    ELSEIF (X - NM(H2, H3)) \ (ABS(Y) + 1) THEN
      ON ABS(0) MOD 4 GOSUB 9000, 9000, 9000
      Y = NOT Y \ (ABS(X) + 1) - (-B) / (ABS(C) + 1)
    ELSE PRINT USING "Total &|####._!"; LEFT$(S$, RND); A \ (ABS(B) + 1), "-y" + SA$(H4); COS(A)
      PRINT
    END IF
    W3 = W3 + 1
  WEND
  10000
  10010 PRINT ABS(X) ^ .5;; NM(ABS(N2) MOD 4, H3); "" + A$ + "3+'"
  10020
  NA(I2) = I2
NEXT
SWAP A, X
FOR I4 = 2 TO 6
  ON ABS(C + B) MOD 4 GOSUB 9100, 9000, 9100
  FOR I5 = 1 TO 3
    IF NA(1) \ (ABS(Y) + 1) THEN 10030
    10030 PRINT SGN(VAL(A$));SIND(C);COSD(NOT 844.74)
    PRINT USING ".## ##.##_!"; ASC(B$ + "x")
    BEEP
  NEXT I5
NEXT I4
WRITE -X; N2: SWAP NA(H1), A: NA(4) = SIN((-X) * N2 / (ABS((NA(ABS(A) MOD 11))) + 1))
ON ABS(2) MOD 4 GOSUB 9000, 9100, 9100
LET A = C
ENVIRON "NOVIKGEN5=\c,,3"
IF Y AND N2 THEN
  LONG$ = STRING$(255, "L"): NA(8) = ABS(RND(-X)) ^ .5: PRINT CHR$(ABS(-.1) MOD 256) + ("&2;9,*" + SA$(2));; "(62"; B$ + "" + STRING$(2, "b")
ELSE
ENDIF
ON ABS(RND(TOTAL)) MOD 4 GOTO 01004, 10050
ON ABS(197) MOD 4 GOSUB 9000, 9000, 9100
WRITE SQR(ABS(NM(H2, H3))), NOT (-N2): PRINT USING "\  \ _# .##"; ":" + B$; LEFT$(LONG$, 21) <> "y4:X!", MID$(SA$(0), NM(H2, H3), C)
01004
10050
PRINT "done"
END
9000 H2 = ABS(FIX(X)) MOD 4: H3 = 3: NM(H2, H3) = INSTR(TOTAL, NAME$, ".") / (ABS(ATN(EXP((TOTAL) MOD 40))) + 1)
  PRINT NA(0) + (Y) ; NAME$ + (T$ + DATE$)
  RETURN
9100 H2 = ABS(NM(ABS(NM(H2, H3)) MOD 4, H3)) MOD 4: H3 = 1: NM(H2, H3) = Y
  D7 = 0
  DO
    D7 = D7 + 1: IF D7 > 3 THEN EXIT DO
    D8 = 0
    DO
      OPEN "w", #8, "gen3.txt"
      PRINT #8, A$ + ""; Y
      CLOSE #8
      OPEN "I", #8, "gen3.txt"
      WHILE NOT EOF(8)
        LINE INPUT #8, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 8
      KILL "gen3.txt"
      IF N2 \ (ABS(FREEFILE) + 1) THEN ERR = 0: KILL "nosuch4.txt": X = SIND(-(LEFT$(LONG$, 34) = SA$(H4)))
      H4 = ABS(TOTAL) MOD 7: SA$(H4) = SA$(H4): WRITE .5; "", INSTR(SA$(6), T$)
      D8 = D8 + 1
    LOOP WHILE D8 < 4 AND SQR(ABS(NM(H2, H3)))
    IF NM(H2, H3) THEN
      PRINT USING "Total \\ !_!"; DATE$ + "", "B )" + SA$(H4), S$, STRING$((NOT FREEFILE) MOD 5, ABS(TOTAL) MOD 256)
    ELSEIF LEFT$(ENVIRON$(A), 9) >= LEFT$(ENVIRON$("HOME"), 12) THEN SWAP C, B
      H1 = ABS(FREEFILE) MOD 11: NA(H1) = NAME$ + SA$(1) <> "": LET B = LEN(SA$(H4))
    END IF
    H1 = ABS(SIN((EXP(NM(H2, H3) MOD 40)))) MOD 11: NA(H1) = SQR(ABS(N2)) MOD (ABS(ABS(0)) + 1)
  LOOP
  IF TAND(C MOD 90) THEN
    RESTORE: READ A, S$, B, B, TOTAL
    NAME$ = S$
  ELSEIF -RND(X + TOTAL) THEN
    FOR I9 = 3 TO 1 STEP (-1.5)
      H4 = ABS((NOT 8.89) MOD (ABS(B) + 1)) MOD 7: SA$(H4) = "_% 0&": IF -X MOD (ABS(-1) + 1) THEN PRINT NA(ABS(A) MOD 11) ; SA$(5);-ABS(5): TOTAL = INSTR(SIND(RND), "" + "3x',-\xz", SA$(H4) + "")
    NEXT
    IF NA(6) = (C) THEN
      PRINT USING "##.##|###x=\  \_!"; A / (ABS(NOT TOTAL) + 1), SIN(A ^ 3)
      CLS
    ENDIF
  ELSEIF (-X) * INSTR("", TIME$) THEN IF NA(0) - .9 THEN A = VAL(STR$(INSTR(TOTAL, SA$(H4), LONG$)))
  ENDIF
  RETURN
