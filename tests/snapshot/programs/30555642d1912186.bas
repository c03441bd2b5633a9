DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = INSTR(NAME$, S$)
DEF F2(P1) = Y / (ABS(-TIMER) + 1) - ASC(STR$(P1))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
H4 = ABS((A)) MOD 7: SA$(H4) = B$
A = 7.44444444
W1 = 0
WHILE W1 < 2 AND A * .3
  B = F1(COSD(Y)) MOD 997: WRITE "" + A$, SA$(H4) + NAME$
  IF 483. THEN NA(0) = SGN(F1(TOTAL))
  W1 = W1 + 1
WEND
PRINT COS(4.)
W2 = 0
WHILE W2 < 2 AND NA(9)
  H1 = ABS(SGN((-B))) MOD 11: NA(H1) = ATN(NA(8) MOD (ABS(NA(3)) + 1) + B)
  W2 = W2 + 1
WEND
IF SGN(VAL(SA$(H4))) THEN ERR = 0: KILL "nosuch0.txt"
PRINT A - B; STR$(B) + ("9\%)_0Z0" + A$): INPUT "Value"; Y, S$
PRINT USING "! &x=##.##"; TIME$ + SA$(H4); "3c7Y" + NAME$; (A); ":'Z_"
PRINT
A = 8.11111111: H2 = ABS(B) MOD 4: H3 = 2: NM(H2, H3) = TAND((-NA(3) \ (ABS(3) + 1)) MOD 90)
H2 = ABS(ABS(NOT NA(3)) ^ .5) MOD 4: H3 = 1: NM(H2, H3) = -9.27
ON ABS(SIN(NM(H2, H3) ^ 3)) MOD 3 GOTO 10000
10000 SWAP S$, A$
RESTORE: READ S$, TOTAL
PRINT "done"
END
