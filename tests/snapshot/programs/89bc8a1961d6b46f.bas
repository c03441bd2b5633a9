DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
OPEN "w", #3, "gen1.txt"
PRINT #3, LONG$; ASC(SA$(3) + "x")
CLOSE #3
OPEN "I", #3, "gen1.txt"
WHILE NOT EOF(3)
  LINE INPUT #3, B$: B$ = LEFT$(B$, 20)
WEND
CLOSE 3
KILL "gen1.txt"
W1 = 0
WHILE W1 < 4
  RESTORE: READ A$, C: PRINT USING "Total !"; RIGHT$(A$, -RND);: H2 = ABS(INT(C)) MOD 4: H3 = 1: NM(H2, H3) = 3
  IF NM(H2, H3) - NM(H2, H3) THEN
    FOR I2 = 2 TO 5
      FOR J3 = 1 TO 3
        RESTORE: READ N2, B$, TOTAL, B
        LONG$ = "158z"
        PRINT
    NEXT J3, I2
    IF SIN(EXP(7 MOD 40)) THEN
      OPEN "O", #3, "gen2.txt"
      WRITE #3, .7, B$
      PRINT #3, SA$(H4); -TOTAL * 65.
      CLOSE #3
      OPEN "I", #3, "gen2.txt"
      INPUT #3, T$, S$: T$ = LEFT$(T$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 3
      KILL "gen2.txt"
      N2 = SIN(INT(N2 + 819))
      T$ = "7."
    ELSEIF -(MID$("_\b#3#", NOT RND, Y) < NAME$) THEN
      OPEN "w", #9, "gen3.txt"
      PRINT #9, SA$(H4) + "Z(bZZ_"; -TOTAL
      PRINT #9, SA$(5) + NAME$; NOT VAL(STR$(NM(H2, H3)))
      CLOSE #9
      OPEN "I", #9, "gen3.txt"
      INPUT #9, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 9
      KILL "gen3.txt"
      NA(5) = (TOTAL)
    ENDIF
    IF X - 6. THEN 10000
    10000 NA(7) = LOG10(ABS(RND) + 1) > Y - 3.
    10010 H1 = ABS(N2 <= NA(4)) MOD 11: NA(H1) = ABS(TOTAL)
    10020 NA(8) = FREEFILE
  ELSEIF ("%+A\-x" < B$) ^ 1 THEN
    REM "X!": SWAP X, C
  ENDIF
  W1 = W1 + 1
WEND
FOR I4 = 3 TO 7
  WRITE 991.; STRING$(2, "b")
  IF SIN(EXP(NA(6) MOD 40)) THEN WRITE Y + NA(2); -LEN(SA$(2))
NEXT
WRITE "", X MOD (ABS(TOTAL) + 1), OCT$(.9 MOD 100000): A$ = STR$(.3): IF SQR(ABS(7.86)) THEN SWAP NAME$, S$
RESTORE: READ T$, TOTAL
IF NM(H2, H3) + 8 THEN
  PRINT INSTR("b5", A$) ; LEFT$(B$, NM(H2, H3));
ELSEIF INSTR((NOT N2) + X, "A#", SA$(H4)) THEN NA(9) = TIMER ^ 1 MOD 997 != ABS(743.44)
  N2 = INSTR(A$, SA$(H4)) / (ABS(4 != TOTAL) + 1)
  ERR = 0: SHELL "exit 3"
ELSE A = SIN(TAN(-(NA(6) + (NM(H2, H3)))))
  IF SGN(NA(2) ^ 1) THEN
    IF (ASC("&x#5Y7,-" + "x")) THEN LONG$ = STR$(RND(0)) + ("aBA*" + SA$(H4))
  ELSEIF -ABS(B) MOD (ABS(VAL(STR$(5.19))) + 1) THEN
    GOTO 10030
    W5 = 0
    WHILE W5 < 3
      H2 = ABS(RND(0) MOD (ABS(NM(H2, H3)) + 1)) MOD 4: H3 = 2: NM(H2, H3) = -NM(ABS(-TOTAL) MOD 4, H3): N2 = X
      PRINT
      W5 = W5 + 1
    WEND
    10030
    01004
  ENDIF
END IF
H2 = ABS(4) MOD 4: H3 = 4: NM(H2, H3) = SGN((-Y) + .5)
RESTORE: READ Y, C, N2, A$
H4 = ABS(B MOD (ABS(N2) + 1)) MOD 7: SA$(H4) = LEFT$(B$, .8)
PRINT "done"
END
