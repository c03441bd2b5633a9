DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = RIGHT$(TIME$, ERR) <> DATE$
DEF F2(P1, P2, P3) = P1
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
LET A = NA(10)
A = 1.99999999
ON ABS(DOW(6, 3, 9999)) MOD 3 GOTO 10000
D1 = 0
DO
  PRINT USING "Total ##.##|##.## kg"; (-Y) ^ 2 MOD 997: PRINT (NOT (-NA(2))) - (-C);; LEFT$(COMMAND$, 6): PRINT ABS(Y) ^ .5, LCASE$(SA$(H4)),
  D1 = D1 + 1
LOOP WHILE D1 < 1 AND RND > NM(H2, H3)
FOR I2 = 3 TO 4
  ON ABS(-(NM(H2, H3) < C)) MOD 4 GOSUB 9100, 9100, 9000
  ON ABS(FREEFILE) MOD 4 GOSUB 9100, 9100, 9100
  FOR I3 = 0 TO 4
    D4 = 0
    DO
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      PRINT #FNO, SA$(H4); NOT NA(ABS(5.78) MOD 11)
      PRINT #FNO, S$; NM(H2, H3)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, S$, S$: S$ = LEFT$(S$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      RESTORE: READ B, X, S$, B, Y
      OPEN "o", #6, "gen2.txt"
      PRINT #6, MID$("0(Z.", X, X); A * 5.
      CLOSE #6
      OPEN "I", #6, "gen2.txt"
      INPUT #6, NAME$, S$: NAME$ = LEFT$(NAME$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 6
      KILL "gen2.txt"
      D4 = D4 + 1
    LOOP WHILE D4 < 1 AND Y != FREEFILE
    ON ABS((-(RND(0) <> C))) MOD 4 GOSUB 9000, 9000, 9100
  NEXT I3
NEXT
IF TOTAL \ (ABS(A) + 1) THEN
  ON ABS(ABS((326.11)) ^ .5) MOD 4 GOSUB 9000, 9100, 9000
  H4 = ABS(NOT ASC("" + "x")) MOD 7: SA$(H4) = LEFT$(A$ + LTRIM$(S$), 39)
ELSEIF F2(TAND(RND MOD 90), Y, N2) THEN
  S$ = LEFT$(NAME$ + S$, 33): PRINT USING "###|####.|.## kg"; ATN(EXP(X MOD 40)), INT(559), ATN(EXP(NA(10) MOD 40))
ELSEIF RND(INSTR(LONG$, NAME$)) THEN
  ON ABS(S$ < A$) MOD 4 GOSUB 9100, 9100, 9000
END IF
C = TIME$ = T$ OR (-TIMER / (ABS(B) + 1))
10000 INPUT "Value"; X, B$
RESTORE: READ Y, N2, X, A
ON ABS(B$ <> S$) MOD 4 GOSUB 9100, 9000, 9100
LONG$ = STRING$(ABS(Y) MOD 7, "&)BB" + A$)
SWAP Y, X
LONG$ = "y)"
ON ABS(-RND(0) \ (ABS(NA(10)) + 1)) MOD 4 GOSUB 9000, 9100, 9100
W5 = 0
WHILE W5 < 3 AND (-RND / (ABS(RND(0)) + 1))
  ON ABS(TOTAL) MOD 4 GOSUB 9100, 9000, 9100
  W5 = W5 + 1
WEND
PRINT USING "##.##|####.|&_!"; N2; .8, CHR$(ABS(.3) MOD 256): H1 = ABS(NA(6) - X) MOD 11: NA(H1) = ASC(SA$(1) + "x") <= NM(H2, H3)
PRINT "done"
END
9000 H2 = ABS((NOT (-348)) != (-X)) MOD 4: H3 = 2: NM(H2, H3) = LOG(ABS(EXP(947.56 MOD 40) MOD 997) + 1)
  RETURN
9100 H2 = ABS((NM(H2, H3))) MOD 4: H3 = 4: NM(H2, H3) = -(S$ >= NAME$ + A$)
  RETURN
