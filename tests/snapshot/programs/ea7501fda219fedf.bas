DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
FOR I1 = 3 TO 7
  FOR J2 = 1 TO 2
    IF SQR(ABS(N2)) THEN X = CINT(TOTAL = N2)
    FOR I3 = 1 TO 1
      FOR J4 = 1 TO 2
        OPEN "o", #1, "gen1.txt"
        PRINT #1, LCASE$(SA$(0)); C
        CLOSE #1
        OPEN "A", 1, "gen1.txt": PRINT #1, LOF(1): CLOSE
        OPEN "I", #1, "gen1.txt"
        INPUT #1, A$, T$: A$ = LEFT$(A$, 20): T$ = RIGHT$(T$, 3)
        CLOSE 1
        ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
        PRINT USING "Total &|& kg"; NAME$ + "96x7a"; TIME$, MID$(LONG$, 2.)
    NEXT J4, I3
NEXT J2, I1
ON ABS(B) MOD 4 GOSUB 9000, 9200, 9200
ON ABS(SIN(TAN(X))) MOD 4 GOSUB 9200, 9100, 9100
SWAP NA(H1), C
LET C = (X <> ((B) = NA(8)))
X = C: PRINT;
WRITE B$, ABS((TOTAL)), ABS(NM(H2, H3))
X = X
PRINT "done"
END
9000 LONG$ = SPACE$(ABS(-ABS(-NA(4))) MOD 256)
  FOR I5 = 1 TO 1
    ON ABS(395 / (ABS(X) + 1)) MOD 4 GOSUB 9200, 9200, 9100
    ON ABS(-LEN(TIME$)) MOD 4 GOSUB 9200, 9200, 9100
    ON ABS((567.)) MOD 4 GOSUB 9100, 9200, 9200
    NA(5) = (INSTR(SA$(2), NAME$))
    NA(I5) = I5
  NEXT I5
  ON ABS((INSTR(Y, "", SA$(1)))) MOD 4 GOSUB 9200, 9100, 9100
  FOR I6 = 2 TO 3
    RESTORE: FOR R7 = 0 TO 0: READ NA(R7): NEXT R7
    W8 = 0
    WHILE W8 < 1 AND (-ABS(-NM(H2, H3)) ^ .5)
      WRITE -NM(ABS(ERR) MOD 4, H3), A$ + ""; ERR
      PRINT USING "Total & .##"; STR$(A), NA(9) \ (ABS(X) + 1), "(\Y";
      OPEN "w", #9, "gen2.txt"
      WRITE #9, ABS(NA(7)), T$ + " \"
      CLOSE #9
      OPEN "I", #9, "gen2.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 9
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      W8 = W8 + 1
    WEND
  NEXT
  RETURN
9100 X = ABS(NM(H2, H3))
  INPUT "Value"; X, NAME$
  RETURN
9200 RESTORE: FOR R9 = 0 TO 1: READ NA(R9): NEXT R9
  H4 = ABS(NM(ABS(Y) MOD 4, H3)) MOD 7: SA$(H4) = LEFT$(SA$(4) + SA$(6) + SPACE$(NM(H2, H3) MOD 6), 2)
  RETURN
