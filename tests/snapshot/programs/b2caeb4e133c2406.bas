DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = DOW(4, 8, 1)
DEF F2(P1, P2) = P2
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
LINE INPUT B$: B$ = LEFT$(B$, 9)
FOR I1 = 2 TO 5 STEP 1 + 1
  FOR I2 = 2 TO 4
    D3 = 0
    DO
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      WRITE #FNO, F1(NA(9)), STRING$(ABS(3.) MOD 7, SA$(6))
      PRINT #FNO, CHR$(ABS(NA(1)) MOD 256); NA(ABS((N2)) MOD 11)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "O", #3, "gen2.txt"
      WRITE #3, -A, HEX$(B MOD 100000)
      PRINT #3, "c24Y2"; X - (TOTAL)
      PRINT #3, STRING$(2, "b"); SGN(B ^ 2)
      CLOSE #3
      OPEN "I", #3, "gen2.txt"
      WHILE NOT EOF(3)
        LINE INPUT #3, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 3
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      D3 = D3 + 1
    LOOP WHILE D3 < 4 AND SQR(ABS((B)))
  NEXT
  H1 = ABS(RND(0) - N2) MOD 11: NA(H1) = FREEFILE
  IF -FREEFILE THEN
    OPEN "o", #5, "gen3.txt"
    PRINT #5, A$; -NM(H2, H3)
    CLOSE #5
    OPEN "I", #5, "gen3.txt"
    INPUT #5, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
    CLOSE 5
    ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
    SWAP Y, X
  ELSEIF B THEN
    W4 = 0
    WHILE W4 < 1
      OPEN "O", #2, "gen4.txt"
      PRINT #2, T$ + "+,XyB0"; (NM(H2, H3) - N2)
      CLOSE #2
      OPEN "I", #2, "gen4.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      W4 = W4 + 1
    WEND
    IF NM(H2, H3) * N2 THEN
      OPEN "w", #9, "gen5.txt"
      PRINT #9, STRING$(ABS(-.1) MOD 7, "94 2'"); ASC(LEFT$(LONG$, 115) + "x")
      CLOSE #9
      OPEN "I", #9, "gen5.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 9
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "O", #2, "gen6.txt"
      PRINT #2, LONG$; F2(B, 81.)
      PRINT #2, STRING$(ABS(NM(H2, H3)) MOD 7, LONG$); RND(0) + .2
      PRINT #2, LONG$; (NOT 1) + N2
      CLOSE #2
      OPEN "I", #2, "gen6.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 2
      KILL "gen6.txt"
      FNO = FREEFILE
      OPEN "w", #FNO, "gen7.txt"
      PRINT #FNO, B$ + ""; NA(ABS((X)) MOD 11)
      WRITE #FNO, B + 145, A$
      CLOSE #FNO
      OPEN "A", FNO, "gen7.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen7.txt"
      INPUT #FNO, B$, B$: B$ = LEFT$(B$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      KILL "gen7.txt"
    ELSEIF NM(H2, H3) THEN
      SWAP C, X: IF RND(C) THEN NA(7) = (NOT F2(A, NM(H2, H3))) < COSD(Y)
    ENDIF
  ELSEIF NM(H2, H3) THEN
    REM "": SWAP NA(H1), C
  ELSE
  ENDIF
  IF -RND / (ABS((997.30)) + 1) THEN EXIT FOR
NEXT
A = 7.33333333: H1 = ABS(B AND 7) MOD 11: NA(H1) = ((NOT 0) ^ 2)
NA(8) = (-ABS(RND)) >= (NOT NM(H2, H3) != N2)
PRINT STRING$(ABS(N2) MOD 7, "-%ZC")
PRINT "*3"
H2 = ABS((TAN(3.)) MOD 997) MOD 4: H3 = 2: NM(H2, H3) = N2 > (-524.) * N2
IF F2(B, 4.42) THEN
  H4 = ABS(4.59 * .3) MOD 7: SA$(H4) = LEFT$(LEFT$(ENVIRON$("HOME"), 12) + T$, 40): WRITE SA$(H4); SA$(H4): H2 = ABS(C - TOTAL) MOD 4: H3 = 1: NM(H2, H3) = ASC(SA$(H4) + "A%Bx" + "x")
  PRINT X,
ENDIF
ON ABS((-NM(H2, H3)) MOD (ABS(405.) + 1)) MOD 4 GOTO 10000, 10010
10000
10010
PRINT "done"
END
