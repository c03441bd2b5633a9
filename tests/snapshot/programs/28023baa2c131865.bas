DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF SGN(TAN(9)) THEN
  H4 = ABS(RND(7)) MOD 7: SA$(H4) = LEFT$(LONG$, 3)
ELSEIF -FIX(Y) THEN H2 = ABS(-NA(4) \ (ABS(TOTAL) + 1)) MOD 4: H3 = 2: NM(H2, H3) = ASC(SA$(1) + "x")
  H2 = ABS(RND(NA(5))) MOD 4: H3 = 3: NM(H2, H3) = ERR MOD (ABS(A) + 1) <> INSTR(B$, T$): NA(1) = NM(H2, H3) / (ABS(X) + 1) MOD (ABS((-ABS(7))) + 1): IF NM(ABS(ERR) MOD 4, H3) THEN PRINT USING "##.##_!"; NA(2) - NA(9), NM(ABS(NA(2)) MOD 4, H3), (NA(2))
END IF
IF NOT (-B) THEN
  OPEN "o", #8, "gen1.txt"
  WRITE #8, NM(ABS(4.) MOD 4, H3), LEFT$(COMMAND$, 6)
  PRINT #8, LEFT$(T$, Y); (1.)
  PRINT #8, SA$(1) + T$; NM(H2, H3)
  CLOSE #8
  OPEN "A", 8, "gen1.txt": PRINT #8, LOF(8): CLOSE
  OPEN "I", #8, "gen1.txt"
  WHILE NOT EOF(8)
    LINE INPUT #8, S$: S$ = LEFT$(S$, 20)
  WEND
  CLOSE 8
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
ENDIF
LONG$ = STRING$(255, "L")
Y = (DOW(17, 9, 1999))
GOSUB 9000
IF N2 THEN ' block
  FOR I1 = 1 TO 0 STEP -1
    ON ABS(.3 ^ 1) MOD 5 GOTO 10000, 10010, 10020
    10000
    10010 WRITE
    10020
  NEXT I1
ELSEIF A THEN LONG$ = STRING$(255, "L")
ELSE IF -ABS(NOT NM(H2, H3)) ^ .5 THEN C = -(FIX(.3) - 848. \ (ABS((NA(10))) + 1))
  FNO = FREEFILE
  OPEN "o", #FNO, "gen2.txt"
  WRITE #FNO, (TOTAL) >= C, SA$(H4)
  PRINT #FNO, SA$(H4); NA(1)
  CLOSE #FNO
  OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
  OPEN "I", #FNO, "gen2.txt"
  INPUT #FNO, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
  CLOSE FNO
  KILL "gen2.txt"
  PRINT USING "###_!"; (FREEFILE); NA(2) + N2
END IF
IF NM(H2, H3) THEN
  FNO = FREEFILE
  OPEN "o", #FNO, "gen3.txt"
  PRINT #FNO, LEFT$(A$, Y); X
  CLOSE #FNO
  OPEN "A", FNO, "gen3.txt": PRINT #FNO, LOF(FNO): CLOSE
  OPEN "I", #FNO, "gen3.txt"
  INPUT #FNO, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
  PRINT USING "Total .##"; LOG10(ABS(RND) + 1); .8; (-0.) + NA(8)
ELSEIF INSTR(A$, NAME$) THEN A = NA(9)
  GOSUB 9000: NA(6) = RND(TOTAL / (ABS(.4) + 1))
ELSEIF NM(ABS((N2) >= N2) MOD 4, H3) THEN
  IF C + N2 THEN
    ON ABS(SQR(ABS(NA(0)))) MOD 4 GOSUB 9000, 9000, 9000
  ELSEIF ABS(NA(2)) THEN
    IF RND - 3 THEN
      ON ABS(TOTAL - (NOT NA(9))) MOD 4 GOSUB 9000, 9000, 9000
      ON ABS(C - (-NA(8))) MOD 4 GOSUB 9000, 9000, 9000
      RESTORE: READ S$, Y: SWAP NA(H1), B
    ELSEIF (NOT C) ^ 1 THEN
    ELSE IF Y = TOTAL THEN RESTORE: READ B
      FNO = FREEFILE
      OPEN "o", #FNO, "gen4.txt"
      PRINT #FNO, NAME$; TOTAL >= (RND(0))
      WRITE #FNO, (NA(5) * RND(0)), "1/-B.#-" + B$
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "O", #FNO, "gen5.txt"
      PRINT #FNO, SA$(3); (N2) / (ABS(-Y) + 1)
      CLOSE #FNO
      OPEN "I", #FNO, "gen5.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    END IF
  ELSEIF ABS(-DOW(7, 1, 2000)) ^ .5 THEN
  ELSE
    LONG$ = STRING$(ERR MOD 5, ABS(4) MOD 256)
    GOSUB 9000
  END IF
  ON ABS(ABS(A) ^ .5) MOD 4 GOSUB 9000, 9000, 9000
ELSE
END IF
IF (RND(RND)) THEN H1 = ABS(ASC("91_(B," + "x")) MOD 11: NA(H1) = "-0" <> SA$(1): N2 = LOG10(ABS(NA(8) = 0) + 1)
PRINT "done"
END
9000 PRINT RND;
  FOR I2 = 1 TO 1 STEP (-1.5)
    IF A THEN PRINT RIGHT$("/;ZaB", X)
    IF A + NM(H2, H3) THEN PRINT SIN(EXP(Y MOD 40))
    LINE INPUT B$: B$ = LEFT$(B$, 9): RESTORE: READ T$, A
    D3 = 0
    DO UNTIL D3 >= 2 OR INSTR(-261.51, A$, A$)
      PRINT
      NA(0) = ATN(ABS(N2) - (.1))
      FNO = FREEFILE
      OPEN "o", #FNO, "gen6.txt"
      PRINT #FNO, NAME$; N2 * (-B)
      WRITE #FNO, NA(9), B$ + ""
      CLOSE #FNO
      OPEN "A", FNO, "gen6.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen6.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
      D3 = D3 + 1
    LOOP
  NEXT
  RESTORE: READ B$, B: RANDOMIZE N2 * Y
  RETURN
