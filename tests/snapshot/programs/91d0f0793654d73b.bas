DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = RIGHT$(SA$(2), NM(H2, H3)) < LTRIM$(B$)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS((NA(6) / (ABS(Y) + 1))) MOD 4 GOSUB 9000, 9000, 9100
PRINT USING "Total # _# .##_!"; TAN(-ERR) MOD 997; SQR(ABS((Y))); -F1(RND, (-B));
LONG$ = SA$(5)
FOR I1 = 3 TO 6
  FOR J2 = 1 TO 3
    IF ATN(EXP((-Y) MOD 40)) THEN LONG$ = STRING$(255, "L")
    IF TIMER * X THEN
      OPEN "w", #6, "gen1.txt"
      PRINT #6, MID$(SA$(H4), -X, (NOT NA(7))); (NA(6))
      WRITE #6, 507, SA$(H4)
      CLOSE #6
      OPEN "I", #6, "gen1.txt"
      INPUT #6, S$, NAME$: S$ = LEFT$(S$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 6
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    ELSE IF -(NA(4) + NM(H2, H3)) THEN N2 = (LEN(A$)) >= 5 + A
      RANDOMIZE SGN(555)
    ENDIF
    SWAP A$, T$
NEXT J2, I1
IF C - N2 THEN
  IF FREEFILE THEN
    H4 = ABS(INSTR(TIMER, B$, "")) MOD 7: SA$(H4) = LEFT$(LEFT$(SA$(1) + B$, Y), 22)
    IF 469.94 THEN 10000
    10000
    10010
  ELSEIF SGN(TAN((-NM(H2, H3)) = RND(0))) THEN RESTORE: READ T$, B
  ELSEIF FIX(RND(TOTAL)) THEN C = COS(-RND(0)) / (ABS(-F1(N2, A)) + 1)
    IF TOTAL + Y THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      PRINT #FNO, SPACE$(N2 MOD 6); NA(5) <= (-C)
      PRINT #FNO, LEFT$(SA$(1), N2); -ASC(SA$(H4) + "x")
      CLOSE #FNO
      OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF Y THEN
      OPEN "w", #4, "gen3.txt"
      PRINT #4, DATE$; B / (ABS(A) + 1)
      CLOSE #4
      OPEN "I", #4, "gen3.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 4
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      RESTORE: READ X, TOTAL, C
    END IF
  ELSE ERR = 0: KILL "nosuch8.txt"
    ON ABS(-ABS(NM(H2, H3)) ^ .5) MOD 4 GOSUB 9000, 9100, 9100
    IF -INSTR(A$, NAME$) THEN RESTORE: READ TOTAL
  END IF
  FNO = FREEFILE
  OPEN "O", #FNO, "gen4.txt"
  WRITE #FNO, B * B, ""
  WRITE #FNO, (TOTAL), RIGHT$(B$, NM(H2, H3))
  PRINT #FNO, STRING$(ABS(3.80) MOD 7, A$); SIN(TAN(NA(0)))
  CLOSE #FNO
  OPEN "I", #FNO, "gen4.txt"
  INPUT #FNO, T$, B$: T$ = LEFT$(T$, 20): B$ = RIGHT$(B$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
ELSEIF ATN((NOT LEN(SA$(4))) - NM(H2, H3) * NA(7)) THEN H2 = ABS(NOT F1(NOT B, NA(4))) MOD 4: H3 = 4: NM(H2, H3) = ABS(CINT(B)) ^ .5 MOD 997
  NAME$ = A$
ELSE RESTORE: READ A$, B
  ON ABS(SGN(TAN(TOTAL))) MOD 4 GOSUB 9000, 9100, 9100
END IF
H1 = ABS(SGN(VAL(LONG$))) MOD 11: NA(H1) = (INSTR((ABS((NM(H2, H3))) ^ .5), "#2/X", SA$(H4)))
SWAP X, X: IF 318.98 ^ 2 THEN LONG$ = SPACE$(ABS(NM(H2, H3)) MOD 256)
PRINT -NA(8)
ON ABS(ASC(LEFT$(LONG$, 105) + "x")) MOD 4 GOSUB 9100, 9000, 9000
IF INSTR(NA(3), SA$(H4), S$) THEN
  LONG$ = SPACE$(ABS(ASC(SA$(0) + "x")) MOD 256)
ELSEIF RND(TOTAL) + 8.89 THEN
  SWAP NA(H1), TOTAL
  H4 = ABS(NA(9)) MOD 7: SA$(H4) = ")+"
ELSE
  REM "'"
  W3 = 0
  WHILE W3 < 4 AND ABS(B) ^ .5
    IF TOTAL * NM(H2, H3) THEN
      PRINT CINT(NM(H2, H3)); (NA(7) * X): H1 = ABS(B) MOD 11: NA(H1) = ATN(EXP(X MOD 40) MOD 997 - X): Y = VAL(STR$(SGN(TAN(NM(H2, H3))))): PRINT USING ".## _# \  \x=####._!"; INSTR(1., SA$(6), ""): IF (NM(H2, H3)) OR (NOT RND(0)) THEN LET TOTAL = (-TOTAL) + 2 < (.8 > (-TIMER)): PRINT USING "\\_!"; "a%", SA$(2)
      ON ABS(.3) MOD 4 GOSUB 9100, 9100, 9100
      FNO = FREEFILE
      OPEN "o", #FNO, "gen5.txt"
      WRITE #FNO, TOTAL, OCT$(B MOD 100000)
      PRINT #FNO, SA$(H4) + TIME$; (NOT Y) AND B
      WRITE #FNO, INSTR(S$, ""), TRIM$("")
      CLOSE #FNO
      OPEN "A", FNO, "gen5.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen5.txt"
      INPUT #FNO, B$, S$: B$ = LEFT$(B$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    END IF
    W3 = W3 + 1
  WEND
END IF
IF NOT TOTAL != NA(6) THEN
  D4 = 0
  DO WHILE D4 < 2 AND NA(9) * C
    IF NA(0) - NA(8) THEN
      OPEN "o", #3, "gen6.txt"
      PRINT #3, LONG$; Y + .3
      CLOSE #3
      OPEN "A", 3, "gen6.txt": PRINT #3, LOF(3): CLOSE
      OPEN "I", #3, "gen6.txt"
      INPUT #3, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 3
      ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF NM(ABS(TAND(NM(H2, H3) MOD 90)) MOD 4, H3) THEN
      ON ABS(F1(X, FREEFILE)) MOD 4 GOTO 10020, 10030
      PRINT SIN(EXP(C MOD 40)), 36.27,
      10020
      10030
    ELSE
    END IF
    H4 = ABS(F1(N2, 8.16)) MOD 7: SA$(H4) = MID$(B$, X)
    RESTORE: READ TOTAL
    D4 = D4 + 1
  LOOP
  PRINT
  PRINT
ELSE
  ON ABS(TOTAL) MOD 4 GOSUB 9000, 9000, 9100
END IF
ON ABS(SGN(VAL(SA$(6)))) MOD 4 GOSUB 9100, 9000, 9000
H2 = ABS((DOW(1, 1, ABS(Y) MOD 500 + 1800))) MOD 4: H3 = 1: NM(H2, H3) = ASC(S$ + "x") MOD (ABS(NA(10)) + 1)
PRINT SA$(3) + TIME$;; NA(ABS(N2) MOD 11) ; SA$(H4)
LONG$ = STRING$(255, "L")
ON ABS(ABS(-3.99) ^ .5) MOD 4 GOSUB 9100, 9100, 9000
H1 = ABS(ABS(-NA(8)) ^ .5) MOD 11: NA(H1) = Y MOD (ABS((TOTAL)) + 1) != Y
PRINT "done"
END
9000 Y = TOTAL MOD (ABS((TOTAL)) + 1) MOD (ABS(NM(H2, H3)) + 1)
  ON ABS(COS(TOTAL)) MOD 4 GOSUB 9100, 9100, 9100
  GOSUB 9100
  RETURN
9100 A = ATN(C * ((-899.2) \ (ABS(TOTAL) + 1)))
  PRINT (-C) != N2; MID$("", B, NOT A) + (B$ + B$) ; LEFT$(LONG$, 57) = B$: B = 959. / (ABS(X) + 1) * NA(ABS(A) MOD 11) MOD 997
  PRINT
  IF A + .6 THEN SWAP TOTAL, N2: LONG$ = SPACE$(ABS(TOTAL AND 1.35) MOD 256)
  RETURN
