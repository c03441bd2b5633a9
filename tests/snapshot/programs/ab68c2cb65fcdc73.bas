DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = NA(0)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(SGN(EXP(X MOD 40))) MOD 4 GOSUB 9000, 9100, 9100
PRINT USING "\\ _# .## \  \"; NAME$ + NAME$; (-N2) - (-N2); "" + LONG$, LEFT$(ENVIRON$("HOME"), 12);
PRINT CHR$(ABS(N2) MOD 256) ; T$ ; LEFT$(ENVIRON$(A), 9)
SWAP NA(H1), N2
D1 = 0
DO
  D1 = D1 + 1: IF D1 > 2 THEN EXIT DO
  H1 = ABS(SIN(EXP(NA(9) MOD 40))) MOD 11: NA(H1) = ABS(1 + 189) ^ .5
LOOP
IF LOG(ABS(C) + 1) THEN ' block
  ON ABS(ATN(Y ^ 1)) MOD 4 GOSUB 9100, 9100, 9100
  PRINT VAL(STR$(NA(1))); LEFT$("#68,", N2);
ENDIF
OPEN "w", #1, "gen1.txt"
PRINT #1, T$ + SA$(4); 876.5 \ (ABS(A) + 1)
PRINT #1, SA$(4); (-NM(H2, H3)) MOD (ABS(NA(7)) + 1)
CLOSE #1
OPEN "I", #1, "gen1.txt"
INPUT #1, NAME$, S$: NAME$ = LEFT$(NAME$, 20): S$ = RIGHT$(S$, 3)
CLOSE 1
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
PRINT 127 ; A != A
ON ABS(N2) MOD 4 GOSUB 9100, 9100, 9100
FOR I2 = 3 TO 5
  PRINT INSTR(NA(6), "", "):A'#");MID$(LONG$, X, NA(8))
  NA(I2) = I2
NEXT I2
GOSUB 9100: PRINT USING "! _# ###_!"; "" + T$
N2 = 972.
IF FREEFILE THEN
  FOR I3 = 3 TO 7
    NA(6) = -ABS(NOT (-ABS(NM(H2, H3)) ^ .5)) ^ .5: PRINT: Y = (S$ >= SA$(5)) / (ABS(NM(H2, H3) MOD (ABS(NM(H2, H3)) + 1)) + 1): B = ABS(NOT FIX(Y)) ^ .5: PRINT;
    ON ABS(A + X) MOD 4 GOSUB 9000, 9000, 9100
    GOSUB 9100
  NEXT I3
ELSEIF ASC(STR$(A)) MOD (ABS(SGN(VAL(NAME$))) + 1) THEN PRINT DATE$
  ON ABS(847.) MOD 4 GOSUB 9000, 9000, 9000
  IF NM(H2, H3) THEN PRINT ABS(FREEFILE) ^ .5: LET TOTAL = COS(SIN((B ^ 3)))
ELSEIF C THEN
  PRINT USING "Total \  \x=##.## kg"; LEFT$(ENVIRON$(5), 9), (NOT 4 <> 7); A$ + SA$(H4); LEN(NAME$): WRITE T$: A = 5.55555555
  IF S$ <> SA$(0) THEN
    SWAP SA$(H4), B$
    ON ABS(NA(ABS(TOTAL) MOD 11)) MOD 4 GOSUB 9000, 9000, 9100
    FOR I4 = 0 TO 4
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      WRITE #FNO, .1, S$
      PRINT #FNO, MID$(B$, Y, N2); X
      PRINT #FNO, RIGHT$("1' *1", NM(H2, H3)); SQR(ABS(NOT Y))
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
      PRINT SQR(ABS(N2)); S$ + DATE$ + (T$ + S$)
      GOSUB 9000: PRINT USING "Total \\ kg"; LEFT$(ENVIRON$("HOME"), 12); "a,_Z"; MID$(SA$(0), Y); S$ + NAME$
    NEXT I4
  END IF
ELSE
END IF
GOSUB 9100
LINE INPUT S$: S$ = LEFT$(S$, 9)
PRINT "done"
END
9000 PRINT SGN(EXP((-8) MOD 40)) ; LOG(ABS(NM(H2, H3)) + 1)
  IF ASC(T$ + "x") THEN 10000
  10000
  RETURN
9100 IF N2 THEN PRINT: ' a comment
  NA(5) = (NA(3)) * X = X
  B = (NOT LEN(",,.!")) - (-((B) > Y))
  RETURN
