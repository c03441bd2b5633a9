DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
H1 = ABS((-296.66) != C) MOD 11: NA(H1) = (A$ < "#") MOD (ABS(ABS(C)) + 1): PRINT USING "Total ##.##|!"; TOTAL < (-7);
IF C THEN REM ""
IF -N2 THEN 10000
GOSUB 9000
H2 = ABS(6 - ERR) MOD 4: H3 = 3: NM(H2, H3) = NOT N2
PRINT LEFT$(DATE$, TIMER);; NM(H2, H3) MOD (ABS(NM(H2, H3)) + 1),
RESTORE: FOR R1 = 0 TO 0: READ NA(R1): NEXT R1
PRINT USING "Total !|##.## _# ####."; "#%" + DATE$, (A$ = T$);
10000 PRINT USING "!|!"; STRING$(TOTAL MOD 5, ABS((NA(10))) MOD 256); NAME$ + SA$(H4); MID$("!A.5%", NOT TIMER), MID$("", TOTAL)
H2 = ABS(TIMER MOD (ABS(A) + 1)) MOD 4: H3 = 3: NM(H2, H3) = STRING$(2, "z") >= LEFT$("", NA(6)): PRINT Y, N2;
FOR I2 = 0 TO 1
  X = NOT VAL(STR$((A))) - X: H1 = ABS(TAND((N2) MOD 90)) MOD 11: NA(H1) = SGN(NA(9) + N2 - (NA(4) - B))
  PRINT USING "Total !_!"; STRING$(TOTAL MOD 5, ABS(TOTAL) MOD 256);
  FOR I3 = 3 TO 5
    FOR J4 = 1 TO 3
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      PRINT #FNO, T$; N2 MOD (ABS(C) + 1)
      WRITE #FNO, T$ = NAME$, "z)'" + DATE$
      PRINT #FNO, T$ + ""; ATN(EXP(N2 MOD 40))
      CLOSE #FNO
      OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      RESTORE: READ N2, C, X, C, C, X
  NEXT J4, I3
NEXT
IF (ABS(NM(H2, H3)) ^ .5) THEN RANDOMIZE CINT(A)
H2 = ABS(SGN(VAL("'?'Y6bx6"))) MOD 4: H3 = 0: NM(H2, H3) = RND: PRINT TOTAL MOD (ABS(FREEFILE) + 1); STRING$((-N2) MOD 5, ABS(.4) MOD 256): H4 = ABS(B) MOD 7: SA$(H4) = SA$(H4): WRITE NM(H2, H3) \ (ABS(X) + 1), NM(H2, H3), RIGHT$(S$, 9.39)
10010 A$ = CHR$(ABS(NA(3)) MOD 256) + LEFT$(ENVIRON$(-C), 9)
PRINT "done"
END
9000 PRINT SGN(VAL(SA$(H4)));RND MOD (ABS(A) + 1)
  SWAP NA(H1), N2
  RETURN
