DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = DOW(25, 2, 9999)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF NM(H2, H3) THEN PRINT RIGHT$(S$, B)
B = -SQR(ABS(3.40 + (-NM(H2, H3))))
NA(8) = SIN((TAN(X) MOD 997) ^ 2)
Y = SIN(ABS(N2) ^ .5)
W1 = 0
WHILE W1 < 3
  WRITE
  W1 = W1 + 1
WEND
IF SIN(TAN((788))) THEN
  OPEN "o", #3, "gen1.txt"
  PRINT #3, "?5.(%"; (NA(2)) - 423
  PRINT #3, SA$(1); (RND(NM(H2, H3)))
  PRINT #3, LONG$; RND - C
  CLOSE #3
  OPEN "I", #3, "gen1.txt"
  INPUT #3, A$, A$: A$ = LEFT$(A$, 20): A$ = RIGHT$(A$, 3)
  CLOSE 3
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  NA(1) = NOT RND(SQR(ABS(B)))
END IF
IF LEN(";4#*?zZ#") THEN 10000
10000 H1 = ABS(A) MOD 11: NA(H1) = B MOD (ABS(687) + 1)
H2 = ABS(TOTAL) MOD 4: H3 = 4: NM(H2, H3) = RND(.9): IF RND + NM(H2, H3) THEN PRINT STRING$(2, "z")
IF (-4) * C THEN N2 = LEN(NAME$) \ (ABS(X) + 1): PRINT 9;
IF .7 THEN ' block
  H1 = ABS(137 OR B) MOD 11: NA(H1) = A OR 158. * TIMER
  LET C = SIN(-(TOTAL - ABS(435.))): LINE INPUT T$: T$ = LEFT$(T$, 9)
  NA(1) = SIN(F1(-TOTAL \ (ABS(TIMER) + 1), 0, NA(9)))
END IF
PRINT "done"
END
