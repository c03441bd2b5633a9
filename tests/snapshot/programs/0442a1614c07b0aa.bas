DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = P2 = P1 AND (NOT TOTAL) - (-NM(H2, H3))
DEF F2(P1, P2, P3) = NM(H2, H3)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
A = LEN(LEFT$(SA$(3), .7))
WRITE 2.13 = NA(8); NM(ABS((513)) MOD 4, H3)
ON ABS(RND OR (3)) MOD 4 GOTO 10000, 10010
PRINT USING "Total &"; SA$(5) + T$, ""
FOR I1 = 1 TO 5
  A = SIN(ABS(NA(10)) ^ .5)
NEXT
LET X = LEN("_b.")
FOR I2 = 2 TO 4
  LONG$ = STRING$(255, "L")
  PRINT .7 / (ABS(A) + 1)
  IF Y MOD (ABS(B) + 1) THEN
    FNO = FREEFILE
    OPEN "w", #FNO, "gen1.txt"
    WRITE #FNO, .9 - (-X), ":!*+26"
    CLOSE #FNO
    OPEN "I", #FNO, "gen1.txt"
    INPUT #FNO, NAME$, T$: NAME$ = LEFT$(NAME$, 20): T$ = RIGHT$(T$, 3)
    CLOSE FNO
    KILL "gen1.txt"
    GOSUB 9000
    REM ""
  ELSEIF N2 THEN
    IF X \ (ABS(-NA(0)) + 1) THEN
      IF NM(H2, H3) * NM(H2, H3) THEN PRINT USING "\  \_!"; SPACE$((NOT Y) MOD 6)
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, NAME$; C
      WRITE #FNO, (NM(H2, H3)), "YBC*" + "95+C_8Y_"
      PRINT #FNO, S$; F1(A, -RND(0), NA(6))
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, B$, T$: B$ = LEFT$(B$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      TOTAL = SIN(ABS(X) ^ .5 - B \ (ABS(806.37) + 1))
    ELSEIF F2(SGN(EXP(NM(H2, H3) MOD 40)), B, Y) THEN
      RESTORE: READ B$, C
      ON ABS((C)) MOD 4 GOTO 10020, 10030
      10020 GOSUB 9000
      10030
    ELSEIF INSTR(TAND(NM(H2, H3) MOD 90), SA$(H4), "!bc-yx-") THEN REM "!!,!/"
      SWAP X, B
    END IF
    H2 = ABS(0. / (ABS(NM(H2, H3)) + 1)) MOD 4: H3 = 4: NM(H2, H3) = SIN(TAN(TAND(Y MOD 90)))
  ELSEIF NM(H2, H3) THEN
    NA(0) = 1.87
    N2 = (NM(H2, H3) < N2) MOD (ABS(3.9) + 1)
  END IF
NEXT I2
10000 A = (ABS((TOTAL))) \ (ABS(SIN(EXP(NM(H2, H3) MOD 40))) + 1)
T$ = LEFT$(ENVIRON$("HOME"), 12)
ON ABS(SQR(ABS((NM(H2, H3))))) MOD 5 GOTO 01004, 10050, 1006.5
RESTORE: READ C, A, TOTAL
INPUT "Value"; N2, B$
10010
01004
10050 PRINT Y * (7.30);STRING$(2, "b")
1006.5
PRINT "done"
END
9000 IF (NA(3)) / (ABS(NM(H2, H3)) + 1) THEN WRITE .1 MOD (ABS(8.67) + 1); 3. OR Y; 6
  IF Y THEN
    PRINT ""; SIN((X) ^ 2) ; NM(H2, H3) / (ABS(TOTAL) + 1): RESTORE: READ A$, TOTAL: IF "x9yY7" >= T$ THEN T$ = SA$(0)
  ELSEIF RND THEN
  END IF
  ON ABS(F1(Y, (Y), TOTAL)) MOD 4 GOSUB 9100, 9100, 9100
  FNO = FREEFILE
  OPEN "O", #FNO, "gen3.txt"
  PRINT #FNO, MID$(T$, -N2, NM(H2, H3)); INSTR(SA$(H4), B$)
  CLOSE #FNO
  OPEN "I", #FNO, "gen3.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
  WEND
  CLOSE FNO
  ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
  RETURN
9100 TOTAL = ASC(NAME$ + "x") MOD (ABS(7.) + 1)
  GOTO 10070
  10070 BEEP
  10080
  10090 RESTORE: FOR R3 = 0 TO 5: READ NA(R3): NEXT R3
  RETURN
