DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = FREEFILE + (-NA(5)) - (-INSTR(NA(0), S$, LONG$))
DEF F2(P1, P2) = SGN(NM(ABS(P2) MOD 4, H3))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
A = X
B = X: B = SIN(ABS(NA(0)) ^ .5 ^ 3): PRINT RND: PRINT
SWAP C, Y
ON ABS(X) MOD 4 GOSUB 9100, 9000, 9000
LONG$ = "z &1.5Y"
INPUT "Value"; C, B$
ON ABS(-B) MOD 4 GOSUB 9100, 9100, 9000
ENVIRON "NOVIKGEN0="
ON ABS(-NA(6)) MOD 4 GOSUB 9100, 9100, 9100
LONG$ = LEFT$(ENVIRON$(C), 9)
H1 = ABS(X - A) MOD 11: NA(H1) = NA(0) \ (ABS(INSTR(A, "", "3Z'82")) + 1): IF 2 - B THEN SWAP NA(H1), C: GOSUB 9000
ON ABS(-(FREEFILE = (-RND))) MOD 4 GOSUB 9100, 9000, 9000
ON ABS(CINT(NA(7))) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(1.61 - A) MOD 4 GOSUB 9100, 9100, 9000
IF NOT (-(N2 - (-TOTAL))) THEN
  NA(8) = -SGN(VAL("-x9Y_X,"))
  GOTO 10000
  10000 WRITE
  10010 WRITE F1(498, Y), LONG$
ELSEIF (905.96 - Y) THEN
  PRINT
  ON ABS(ABS(545) ^ .5) MOD 4 GOSUB 9000, 9000, 9100
ELSEIF SIND(X) THEN
  FOR I2 = 0 TO 4
    PRINT N2 \ (ABS(9) + 1); B$ + S$
    IF RND(0) AND 4 THEN
      OPEN "o", #1, "gen1.txt"
      WRITE #1, ASC("0#-" + "x"), SA$(6)
      PRINT #1, RIGHT$(S$, NOT B); N2 = NM(H2, H3)
      CLOSE #1
      OPEN "A", 1, "gen1.txt": PRINT #1, LOF(1): CLOSE
      OPEN "I", #1, "gen1.txt"
      INPUT #1, B$, S$: B$ = LEFT$(B$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 1
      KILL "gen1.txt"
      OPEN "w", #7, "gen2.txt"
      WRITE #7, INSTR(A, SA$(1), S$), B$
      CLOSE #7
      OPEN "I", #7, "gen2.txt"
      INPUT #7, S$, S$: S$ = LEFT$(S$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 7
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      A$ = A$: Y = INSTR(NM(H2, H3), SA$(H4), T$) / (ABS((-RND(0)) = 1) + 1): RANDOMIZE -NA(5)
    ELSEIF -(NM(H2, H3) < C + A) THEN
    ELSEIF INSTR(FREEFILE, "", NAME$) THEN
      PRINT LEFT$(ENVIRON$("HOME"), 12)
    ELSE
    END IF
    ON ABS(B$ <> T$) MOD 4 GOSUB 9000, 9100, 9100
    PRINT SGN((A ^ 3)) ; ERR;; (-TAN(NA(8))) MOD 997;
  NEXT I2
ENDIF
D3 = 0
DO
  D3 = D3 + 1: IF D3 > 4 THEN EXIT DO
  NA(9) = NOT A
  IF ABS((Y)) ^ .5 THEN
    IF F2(1.4, NOT NA(4)) THEN
      ON ABS(LOG10(ABS(C) + 1)) MOD 4 GOSUB 9100, 9100, 9000
    ELSEIF NOT N2 \ (ABS(-NA(4)) + 1) * (3.31 - RND(0)) THEN PRINT: ' a comment
    END IF
    ON ABS(X >= 305) MOD 4 GOSUB 9100, 9000, 9000
    OPEN "w", #8, "gen3.txt"
    PRINT #8, LEFT$(COMMAND$, 6); B
    PRINT #8, A$ + A$; A MOD (ABS(N2) + 1)
    WRITE #8, NM(ABS(-6) MOD 4, H3), "bc,x" + NAME$
    CLOSE #8
    OPEN "A", 8, "gen3.txt": PRINT #8, LOF(8): CLOSE
    OPEN "I", #8, "gen3.txt"
    INPUT #8, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
    CLOSE 8
    ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
  ELSEIF SGN(A / (ABS(0) + 1)) THEN A = ABS((-RND(0)) \ (ABS(X) + 1))
    FOR I4 = 0 TO 4
      A = 6.66666666
      IF NOT 3 - A THEN 10020
      ON ABS(NA(1) AND Y) MOD 4 GOSUB 9100, 9100, 9000
      10020
    NEXT
  ELSEIF Y THEN
    GOSUB 9100: NAME$ = LEFT$(COMMAND$, 6)
    LONG$ = SPACE$(ABS(DOW(27, 11, 1)) MOD 256)
  END IF
  PRINT LONG$, STR$(C): REM ""
LOOP
PRINT "done"
END
9000 NA(3) = (NM(ABS(7.) MOD 4, H3) - SGN(9)) MOD 997
  RETURN
9100 PRINT TIME$ + HEX$(NA(8) MOD 100000)
  H2 = ABS(SQR(ABS(NA(6)))) MOD 4: H3 = 0: NM(H2, H3) = NA(ABS(A - 2.) MOD 11)
  RETURN
