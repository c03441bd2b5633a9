DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = P1
DEF F2(P1) = Y
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
LONG$ = SPACE$(ABS(C <= Y) MOD 256): WRITE STR$(.3); NAME$ + T$; NM(H2, H3)
ON ABS(DOW(8, 10, 2000)) MOD 4 GOSUB 9000, 9000, 9100
H1 = ABS(TOTAL) MOD 11: NA(H1) = DOW(16, 6, 2000)
A$ = LEFT$(SA$(5) + B$ + LEFT$(SA$(H4), (ERR)), 1): WRITE "8_" <> DATE$
FOR I1 = 0 TO 4
  C = RND(-X) MOD (ABS(SGN(TAN(TIMER))) + 1): PRINT USING "Total !_!"; CHR$(ABS(A) MOD 256); LEFT$(COMMAND$, 6); CHR$(ABS(Y) MOD 256), MID$(SA$(H4), 545.75);
  FOR I2 = 2 TO 2
    IF SIN(TAN(TOTAL)) THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen1.txt"
      WRITE #FNO, NM(H2, H3) - 0, SA$(5)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      GOSUB 9100
    ELSEIF -ABS(ABS(Y) ^ .5) THEN RANDOMIZE -ERR * TIMER
    ELSEIF (TAN(N2) MOD 997) ^ 1 THEN
      ON ABS(LEN(T$)) MOD 4 GOSUB 9200, 9200, 9100
      OPEN "O", #3, "gen2.txt"
      PRINT #3, S$; F1(FREEFILE)
      CLOSE #3
      OPEN "I", #3, "gen2.txt"
      INPUT #3, A$, B$: A$ = LEFT$(A$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 3
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    END IF
    NA(2) = SGN(F2(S$ < SA$(4)))
    ON ABS(INSTR(SA$(H4), LONG$)) MOD 4 GOSUB 9100, 9100, 9200
    GOTO 10000
    10000
  NEXT
  FOR I3 = 1 TO 5
    ON ABS(ABS(RND)) MOD 4 GOSUB 9100, 9000, 9000
    H2 = ABS(3) MOD 4: H3 = 0: NM(H2, H3) = DOW(7, 4, 1)
    IF (NOT 515.) MOD (ABS(-Y) + 1) THEN
      OPEN "w", #8, "gen3.txt"
      WRITE #8, (NOT B) MOD (ABS(B) + 1), SA$(H4) + "X4.a"
      WRITE #8, -INSTR(X, SA$(5), S$), STRING$(2, "z")
      CLOSE #8
      OPEN "I", #8, "gen3.txt"
      INPUT #8, T$, S$: T$ = LEFT$(T$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 8
      KILL "gen3.txt"
    ELSEIF NA(ABS(VAL(STR$(X))) MOD 11) THEN
      IF 2.48 THEN NAME$ = LEFT$(LONG$, 19)
    ELSEIF ERR THEN
    END IF
  NEXT
NEXT I1
SWAP A$, T$
WRITE LEFT$(ENVIRON$("HOME"), 12); (NOT .6) * TIMER; SA$(H4) + TIME$
ON ABS(DOW(5, 12, 9999)) MOD 4 GOSUB 9100, 9000, 9100
IF 664. ^ 1 THEN PRINT (-Y) \ (ABS(NA(4)) + 1)
H4 = ABS(SIN((TAN(X)))) MOD 7: SA$(H4) = TIME$
RANDOMIZE F2(5.65)
PRINT "done"
END
9000 PRINT LONG$ ; -FIX(Y); NOT TAN(6)
  RETURN
9100 IF ASC(SA$(4) + "x") THEN ERR = 0: SHELL "false"
  RETURN
9200 X = ((2.75) != (-A)) * (NA(4) / (ABS(-NA(3)) + 1))
  WRITE
  PRINT ""
  IF Y != Y THEN
    PRINT USING "Total ##.## ####. _# \\_!"; Y + .5
    H1 = ABS((X) OR TOTAL) MOD 11: NA(H1) = LEFT$(COMMAND$, 6) <> MID$(SA$(6), NM(H2, H3), -2)
    PRINT TIMER * TOTAL; A;; CHR$(ABS(NOT A) MOD 256)
  ELSEIF 2. THEN PRINT: ' a comment
  END IF
  RETURN
