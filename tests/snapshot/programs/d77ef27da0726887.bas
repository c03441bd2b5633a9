DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = P1
DEF F2(P1) = TAND((6 - P1) MOD 997 MOD 90)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
LINE INPUT A$: A$ = LEFT$(A$, 9)
LET X = SGN(F2(NA(6)) * B)
ERR = 0: SHELL "false"
PRINT 781 ^ 1, "c!\(3b-6" + LEFT$(ENVIRON$(Y), 9): LONG$ = S$ + "xcy"
FOR I1 = 0 TO 2
  GOTO 10000
  10000 H4 = ABS(CINT(NA(0))) MOD 7: SA$(H4) = "&" + CHR$(ABS(NA(5)) MOD 256)
  B = SIN(5.72 + B - ABS(X))
  PRINT Y \ (ABS(2) + 1)
  10010
  10020
NEXT I1
PRINT X / (ABS(N2) + 1) ; .3;UCASE$(";") + SPACE$(NM(H2, H3) MOD 6)
RESTORE: READ A
IF F1(TOTAL) THEN PRINT USING "###"; A$ <> "7ZbcY ,", SIN(A ^ 2);
IF -(A + (NOT 8)) THEN PRINT CHR$(ABS(75) MOD 256) + CHR$(ABS(NOT .6) MOD 256);; -RND(0)
SWAP S$, A$: H4 = ABS(DOW(20, 9, 9999)) MOD 7: SA$(H4) = "31" + SPACE$((-Y) MOD 6): IF A THEN NA(8) = -(2.98 - DOW(20, 12, ABS(NA(5)) MOD 500 + 1800))
N2 = -INT("6_0z,3!2" < A$): SWAP X, B
PRINT -NM(ABS(A) MOD 4, H3)
A$ = LEFT$(LONG$, 14)
PRINT "done"
END
