DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS((DOW(16, 12, 1))) MOD 4 GOSUB 9100, 9100, 9000
PRINT USING "& .##x=&"; T$, 5; A$ + DATE$
W1 = 0
WHILE W1 < 3 AND ABS(.7) ^ .5
  GOSUB 9000: SWAP SA$(H4), S$: ERR = 0: KILL "nosuch4.txt"
  INPUT "Value"; A, B$: LONG$ = SPACE$(ABS(ABS(A)) MOD 256)
  ON ABS(SIN(EXP((-X) MOD 40))) MOD 4 GOSUB 9000, 9100, 9000
  W1 = W1 + 1
WEND
NA(7) = N2
RESTORE: FOR R2 = 0 TO 3: READ NA(R2): NEXT R2
ON ABS((SQR(ABS(0.)))) MOD 4 GOSUB 9100, 9000, 9000
W3 = 0
WHILE W3 < 3 AND (NOT TOTAL) MOD (ABS(B) + 1)
  ON ABS(TOTAL) MOD 4 GOSUB 9100, 9100, 9100
  W3 = W3 + 1
WEND
H4 = ABS(Y) MOD 7: SA$(H4) = LEFT$(MID$(LONG$, NA(0), -5), 38): PRINT MID$(T$, A) + SA$(0)
RESTORE: FOR R4 = 0 TO 1: READ NA(R4): NEXT R4
IF TOTAL THEN
  FOR I5 = 3 TO 6
    ON ABS(3. * N2) MOD 4 GOSUB 9000, 9000, 9000
    X = ABS(C) AND N2 MOD (ABS(5) + 1)
    RANDOMIZE -SGN(VAL(A$))
    INPUT "Value"; Y, B$
    NA(I5) = I5
  NEXT I5
  PRINT LONG$
ENDIF
PRINT STRING$(FREEFILE MOD 5, ABS(NM(H2, H3)) MOD 256): PRINT USING "!|\\"; STRING$(965.12 MOD 5, ABS(NM(H2, H3)) MOD 256); A$; LEFT$(ENVIRON$(-7), 9), STR$(NOT FREEFILE): H1 = ABS(RND(Y)) MOD 11: NA(H1) = LEN("!a8(3'")
IF DOW(11, 7, 1999) THEN PRINT USING ".##x=.##x=!_!"; B; FREEFILE - Y, LONG$
W6 = 0
WHILE W6 < 3
  H1 = ABS(LEN("2")) MOD 11: NA(H1) = FREEFILE
  SWAP NA(H1), C
  W7 = 0
  WHILE W7 < 4
    D8 = 0
    DO
      D8 = D8 + 1: IF D8 > 2 THEN EXIT DO
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      PRINT #FNO, LONG$; NA(6) \ (ABS(X) + 1)
      PRINT #FNO, T$; A
      PRINT #FNO, ",%)"; NA(6)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      KILL "gen1.txt"
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      PRINT #FNO, "/7-2*cZ"; "4a'" = SA$(3)
      WRITE #FNO, SGN(C), SA$(H4) + SA$(H4)
      PRINT #FNO, LEFT$(ENVIRON$(Y), 9); 1 \ (ABS(NM(H2, H3)) + 1)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    LOOP
    W7 = W7 + 1
  WEND
  W6 = W6 + 1
WEND
PRINT "done"
END
9000 NA(6) = (ABS(ASC(LEFT$(LONG$, 152) + "x")) ^ .5)
  RETURN
9100 SWAP TOTAL, TOTAL
  RETURN
