DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
LET N2 = SIN(-NA(9) ^ 3) - LEN(SA$(H4))
ON ABS((B / (ABS(NA(6)) + 1))) MOD 4 GOSUB 9000, 9000, 9000
IF NM(H2, H3) <= (NOT X) THEN
  N2 = ((-(NA(9) - C)) + (.2 + NM(H2, H3))) MOD 997
  OPEN "O", #5, "gen1.txt"
  PRINT #5, "_B8b&5" + ":\"; NOT (N2) MOD (ABS(-Y) + 1)
  CLOSE #5
  OPEN "I", #5, "gen1.txt"
  WHILE NOT EOF(5)
    LINE INPUT #5, A$: A$ = LEFT$(A$, 20)
  WEND
  CLOSE 5
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
ELSEIF SGN(Y) != (N2 = (B)) THEN
ELSEIF (X) THEN X = NOT ABS(C) + N2
  GOSUB 9000
  GOSUB 9000
END IF
H2 = ABS(RND(0) + A) MOD 4: H3 = 2: NM(H2, H3) = SGN((-NM(H2, H3)) - (NA(4) - .5))
PRINT;: PRINT USING "#x=!"; X; SPACE$(B MOD 6), TOTAL - NM(H2, H3); "C" + B$
RESTORE: READ S$, TOTAL
W1 = 0
WHILE W1 < 3 AND Y
  N2 = (LEN(LONG$))
  FOR I2 = 2 TO 6
    FOR I3 = 5 TO 1 STEP (-1.5)
      IF (NOT (-TIMER)) - C THEN 10000
      10000 PRINT LTRIM$(LONG$);; SA$(6);CHR$(ABS(8) MOD 256)
    NEXT I3
    IF SGN(TOTAL) THEN
      IF 340 THEN A$ = LEFT$(MID$(T$, -573), C)
    ELSEIF DOW(20, 6, 9999) \ (ABS(NOT (-0.63) MOD (ABS(RND(0)) + 1)) + 1) THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, MID$("B*6!", TOTAL); RND(N2)
      PRINT #FNO, B$ + SA$(0); COSD(.2)
      WRITE #FNO, RND(0), NAME$
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, NAME$, T$: NAME$ = LEFT$(NAME$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "w", #4, "gen3.txt"
      WRITE #4, 5, LEFT$(ENVIRON$("HOME"), 12)
      WRITE #4, (NA(6) AND 9), MID$("3+", 4)
      WRITE #4, NOT C - 402., T$ + T$
      CLOSE #4
      OPEN "I", #4, "gen3.txt"
      INPUT #4, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 4
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
    ENDIF
  NEXT
  W1 = W1 + 1
WEND
TOTAL = NA(4): H4 = ABS(TOTAL - Y) MOD 7: SA$(H4) = B$
D4 = 0
DO
  D4 = D4 + 1: IF D4 > 2 THEN EXIT DO
  PRINT USING "#|&"; (NA(3) ^ 1) MOD 997, CHR$(ABS((A)) MOD 256); -((-NM(H2, H3)) > N2): TOTAL = ATN(-EXP(C MOD 40)) OR INSTR(SA$(H4), T$)
  ON ABS(NM(H2, H3) + RND) MOD 4 GOSUB 9000, 9000, 9000
  GOSUB 9000: IF 577 - NA(2) THEN PRINT SGN(VAL("99zbc'"));; STRING$(2, "z"): PRINT STRING$(8 MOD 5, ABS(ERR) MOD 256) + LEFT$(ENVIRON$("HOME"), 12); B$;STRING$(2, "z")
LOOP
PRINT "done"
END
9000 C = ABS(NA(2)) \ (ABS(C - (NOT (-Y))) + 1)
  RESTORE: READ B, TOTAL, S$
  RETURN
