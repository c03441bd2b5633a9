DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = -LEN(SA$(2)) / (ABS(A) + 1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF TAND(C MOD 90) THEN
  RESTORE: READ B, B$, S$, A$, S$, N2
  GOSUB 9000
ELSEIF RND THEN LET T$ = CHR$(ABS(ERR) MOD 256)
  ON ABS(NOT X / (ABS(-TOTAL) + 1)) MOD 4 GOSUB 9000, 9000, 9000
ELSEIF ABS(NM(H2, H3)) ^ .5 - A THEN
  SWAP SA$(H4), NAME$
END IF
X = X >= NA(6)
IF NOT (NM(H2, H3) OR 7) THEN
  IF Y \ (ABS(4) + 1) THEN
    INPUT "Value"; B, A$: PRINT C MOD (ABS(.2) + 1)
    FOR I1 = 3 TO 4
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      WRITE #FNO, (ERR) \ (ABS(NM(H2, H3)) + 1), LEFT$(ENVIRON$(Y), 9)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      SWAP SA$(5), A$
      LINE INPUT A$: A$ = LEFT$(A$, 9)
    NEXT
  ELSEIF F1(A, C) OR (8 > B) THEN
  ELSEIF F1(TOTAL, X) THEN
    D2 = 0
    DO UNTIL D2 >= 3 OR NM(H2, H3)
      PRINT MID$(DATE$, NA(6), -B);ATN(VAL(A$))
      RESTORE: FOR R3 = 0 TO 1: READ NA(R3): NEXT R3
      D2 = D2 + 1
    LOOP
  ELSE
    ON ABS((Y) <> 402) MOD 4 GOSUB 9000, 9000, 9000
  ENDIF
  W4 = 0
  WHILE W4 < 1
    IF -NM(H2, H3) THEN 10000
    D5 = 0
    DO
      C = -INSTR(Y + Y, "_:3 +2Za", S$)
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, LEFT$("", -N2); TOTAL
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      D5 = D5 + 1
    LOOP WHILE D5 < 2 AND ASC(NAME$ + "x")
    WRITE -B; B$; F1((NOT TIMER), N2)
    10000
    10010 PRINT USING "\\"; SA$(H4) + A$, "" + B$
    10020 PRINT SA$(H4) + SA$(H4);; 2 ^ 1, 960. MOD (ABS(C) + 1)
    W4 = W4 + 1
  WEND
ELSEIF ((NM(H2, H3)) - (NA(3)) + NM(H2, H3)) THEN
ELSEIF F1(FREEFILE, NM(H2, H3)) \ (ABS(LOG10(ABS(NM(H2, H3)) + 1)) + 1) THEN
  FOR I6 = 3 TO 6
    IF ERR < (-NA(9)) THEN
      SWAP NA(H1), A: H2 = ABS(LEN(T$)) MOD 4: H3 = 2: NM(H2, H3) = 9.8: RESTORE: READ S$, Y
    ELSEIF 2.37 THEN X = SA$(3) <> "c"
    END IF
    SWAP B, TOTAL: PRINT T$, LEFT$(B$, -C) + (SA$(H4) + "C")
    NA(I6) = I6
  NEXT
ELSE GOSUB 9000
  H2 = ABS(8. * .1) MOD 4: H3 = 0: NM(H2, H3) = TIMER
END IF
IF SIN(RND(0)) THEN
  ON ABS(C >= (-TOTAL)) MOD 4 GOSUB 9000, 9000, 9000
END IF
PRINT "z%1X09x";STRING$(ABS(B) MOD 7, SA$(4)),
OPEN "o", #6, "gen3.txt"
WRITE #6, 8, SA$(H4)
PRINT #6, A$; LOG(ABS(NOT NA(10)) + 1)
PRINT #6, DATE$; TIMER
CLOSE #6
OPEN "A", 6, "gen3.txt": PRINT #6, LOF(6): CLOSE
OPEN "I", #6, "gen3.txt"
INPUT #6, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
CLOSE 6
ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
IF ASC(SA$(H4) + "x") THEN ' block
  H2 = ABS(ERR - 7.) MOD 4: H3 = 4: NM(H2, H3) = -(N2 <= (-N2)) \ (ABS(232.87) + 1)
  H4 = ABS(0.27 * NA(6)) MOD 7: SA$(H4) = "__&c(": RESTORE: READ TOTAL, X, TOTAL, Y, A
  IF SGN(TAN(X)) THEN
    D7 = 0
    DO UNTIL D7 >= 2 OR C
      H1 = ABS(ABS(NA(1)) ^ .5) MOD 11: NA(H1) = 9: H1 = ABS(NA(2) \ (ABS(6) + 1)) MOD 11: NA(H1) = (NOT (NAME$ >= A$)) <> ATN(Y ^ 3)
      D7 = D7 + 1
    LOOP
    IF C ^ 3 MOD 997 THEN 10030
    SWAP SA$(1), NAME$
    10030 PRINT "(Z" + LEFT$(ENVIRON$(B), 9),
    01004
  ELSE
    SWAP B, Y: PRINT DOW(25, 7, 2000),: PRINT X;; NOT TOTAL, "" + SA$(1) + STRING$(2, "z");
  END IF
ELSE
  ON ABS(SGN((EXP(TIMER MOD 40)))) MOD 4 GOSUB 9000, 9000, 9000
  PRINT: PRINT USING "!x=#x=####. kg"; T$ + "7**az-78"; ASC(A$ + "x"); NM(H2, H3) + NM(H2, H3); DATE$
END IF
PRINT NA(1) \ (ABS(N2) + 1); SGN(-.6)
WRITE
IF NOT (-(SA$(0) >= SA$(H4))) THEN LET NAME$ = LEFT$(SA$(H4) + SA$(0) + LCASE$(TIME$), 10)
GOTO 10050
10050 A = 3.66666666
1006.5
10070
PRINT "done"
END
9000 LONG$ = SPACE$(ABS(B) MOD 256)
  D8 = 0
  DO
    RESTORE: READ Y, TOTAL, C, B, NAME$
    D8 = D8 + 1
  LOOP WHILE D8 < 4 AND ("" >= SA$(0))
  RETURN
