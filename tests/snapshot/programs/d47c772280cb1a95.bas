DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = NA(ABS(6) MOD 11) \ (ABS(NA(8) ^ 1 MOD 997) + 1)
DEF F2(P1, P2, P3) = SGN(VAL(SA$(H4)))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(NOT Y \ (ABS(RND) + 1)) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(A) MOD 4 GOSUB 9000, 9000, 9000
FOR I1 = 2 TO 2
  ON ABS((-N2) - NA(10)) MOD 4 GOSUB 9000, 9000, 9000
  IF FREEFILE THEN 10000
  10000
  NA(I1) = I1
NEXT I1
IF -F2(B, (220.), NOT B) THEN ' block
  OPEN "O", #1, "gen1.txt"
  WRITE #1, LOG10(ABS(NM(H2, H3)) + 1), LEFT$(ENVIRON$((0)), 9)
  CLOSE #1
  OPEN "I", #1, "gen1.txt"
  WHILE NOT EOF(1)
    LINE INPUT #1, A$: A$ = LEFT$(A$, 20)
  WEND
  CLOSE 1
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  W2 = 0
  WHILE W2 < 2 AND NM(H2, H3) / (ABS(Y) + 1)
    SWAP TOTAL, N2
    ON ABS(A$ = A$) MOD 4 GOSUB 9000, 9000, 9000
    W2 = W2 + 1
  WEND
ELSEIF (NM(H2, H3) + (B) - 481 MOD (ABS(A) + 1)) THEN
ELSE
  FOR I3 = 3 TO 7
    FOR J4 = 1 TO 2
      PRINT: ' a comment: TOTAL = ATN((-((-FREEFILE) - NM(H2, H3))) - NM(H2, H3) * 4)
      H1 = ABS(A - TOTAL) MOD 11: NA(H1) = SIN(FIX(B)): INPUT "Value"; B, NAME$
  NEXT J4, I3
  IF TOTAL THEN 10010
  10010
  10020 H1 = ABS(S$ >= T$) MOD 11: NA(H1) = -("40zA&" < SA$(H4)) ^ 2
  10030 X = (348)
END IF
FOR I5 = 2 TO 4
  ON ABS(SIN((X ^ 1))) MOD 4 GOSUB 9000, 9000, 9000
  H2 = ABS(RND) MOD 4: H3 = 4: NM(H2, H3) = RND
  W6 = 0
  WHILE W6 < 3 AND INT(TIMER)
    ON ABS(ATN(VAL(S$))) MOD 4 GOSUB 9000, 9000, 9000
    W7 = 0
    WHILE W7 < 1
      IF X THEN H4 = ABS(0.0 OR A) MOD 7: SA$(H4) = LEFT$(LEFT$(B$ + B$, NA(10)), 1)
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      WRITE #FNO, TOTAL, LEFT$(COMMAND$, 6)
      PRINT #FNO, LEFT$(ENVIRON$(A), 9); SGN(TAN(8.2))
      CLOSE #FNO
      OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen2.txt"
      W7 = W7 + 1
    WEND
    W6 = W6 + 1
  WEND
  ON ABS(RND(-NM(H2, H3))) MOD 4 GOSUB 9000, 9000, 9000
NEXT
SWAP B, A
FOR I8 = 1 TO 3
  H4 = ABS(C + N2) MOD 7: SA$(H4) = UCASE$(";yB&\;2_"): PRINT SA$(H4); LEFT$(COMMAND$, 6) + CHR$(ABS(X) MOD 256);; C
  PRINT NM(H2, H3);ASC(NAME$ + "x"), C
  NA(I8) = I8
NEXT
Y = FREEFILE * 6 = 3. ^ 2
ON ABS(INSTR(T$, ",_By&")) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(-(782 + .7)) MOD 4 GOSUB 9000, 9000, 9000
PRINT INSTR(A$, SA$(H4)); LEFT$("z/", A);; -((-X) = B): SWAP N2, X: H2 = ABS(SQR(ABS(NA(1)))) MOD 4: H3 = 2: NM(H2, H3) = NM(H2, H3): WRITE ";_0*x);" + B$
H2 = ABS(7.) MOD 4: H3 = 4: NM(H2, H3) = NM(H2, H3) - NM(H2, H3) = NM(H2, H3)
PRINT "done"
END
9000 Y = VAL(STR$(SIND(TOTAL)))
  PRINT USING "###|&"; X; "X(Zx"
  RETURN
