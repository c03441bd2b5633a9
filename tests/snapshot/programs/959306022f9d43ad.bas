DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = ABS(P2)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
GOSUB 9000: PRINT "zBxcA:" + SA$(4) + S$,
ENVIRON "NOVIKGEN0=*c*B+"
TOTAL = MID$(SA$(3), N2) = LEFT$(SA$(6), NOT Y)
RESTORE: READ S$, N2
W2 = 0
WHILE W2 < 1 AND ((-RND) AND NM(H2, H3))
  PRINT
  W2 = W2 + 1
WEND
N2 = B
PRINT USING "####. ###|###"; NOT RND(-X)
LET S$ = SA$(H4)
ON ABS((NOT DOW(17, 10, 2000))) MOD 4 GOSUB 9000, 9100, 9100
PRINT LOG(ABS(NM(H2, H3)) + 1);A$ + SA$(1), NA(0) \ (ABS(NA(3)) + 1),
RESTORE: READ B$, C
ON ABS(TOTAL) MOD 4 GOSUB 9000, 9100, 9000
ON ABS(ABS(8) ^ .5) MOD 4 GOSUB 9100, 9000, 9100
PRINT "done"
END
9000 IF B / (ABS((TOTAL)) + 1) THEN H4 = ABS(N2 \ (ABS((NM(H2, H3))) + 1)) MOD 7: SA$(H4) = NAME$
  FOR I3 = 2 TO 2
    FOR I4 = 0 TO 2
      FOR J5 = 1 TO 2
        OPEN "o", #7, "gen1.txt"
        WRITE #7, -RND(A), STR$(NM(H2, H3))
        PRINT #7, SA$(H4); NM(H2, H3) * Y
        PRINT #7, SA$(H4); SGN(NM(H2, H3))
        CLOSE #7
        OPEN "I", #7, "gen1.txt"
        WHILE NOT EOF(7)
          LINE INPUT #7, B$: B$ = LEFT$(B$, 20)
        WEND
        CLOSE 7
        KILL "gen1.txt"
        FNO = FREEFILE
        OPEN "o", #FNO, "gen2.txt"
        WRITE #FNO, (A * 832.3), SA$(H4)
        WRITE #FNO, 7.36 + .4, MID$(SA$(H4), NA(7), (Y))
        PRINT #FNO, A$ + NAME$; NA(4)
        CLOSE #FNO
        OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
        OPEN "I", #FNO, "gen2.txt"
        WHILE NOT EOF(FNO)
          LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
        WEND
        CLOSE FNO
        ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    NEXT J5, I4
  NEXT I3
  RETURN
9100 LET Y = SIN(X \ (ABS(-NM(H2, H3)) + 1) * B)
  WRITE: PRINT B;TAN(2) MOD 997
  NA(8) = SIN((419.57 / (ABS(C) + 1) * ERR)): PRINT A$, TOTAL,
  RETURN
