DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(SGN(TAN(TOTAL))) MOD 4 GOSUB 9100, 9200, 9100
H4 = ABS((-3.) - NM(H2, H3)) MOD 7: SA$(H4) = LEFT$(LEFT$(S$, Y) + (TIME$ + S$), 3): INPUT "Value"; B, S$: H1 = ABS(INSTR(C, SA$(H4), B$)) MOD 11: NA(H1) = ASC(RIGHT$(NAME$, -C) + "x")
FOR I1 = 1 TO 3
  C = LOG10(ABS(Y) + 1) + COSD(FREEFILE)
NEXT I1
LONG$ = STRING$(255, "L")
FOR I2 = 1 TO 0 STEP (-1.5)
  IF C THEN
    ON ABS(SGN(EXP(5 MOD 40))) MOD 4 GOSUB 9000, 9200, 9100
    D3 = 0
    DO
      ON ABS(C) MOD 4 GOSUB 9000, 9000, 9000
      ON ABS(ERR + NA(1)) MOD 4 GOSUB 9200, 9100, 9000
      D3 = D3 + 1
    LOOP UNTIL D3 >= 1 OR (-FREEFILE)
  ELSEIF -0 THEN
    IF NM(H2, H3) THEN
      GOSUB 9200
    END IF
  END IF
  IF B THEN
    ON ABS(3. + (-TOTAL)) MOD 4 GOSUB 9100, 9100, 9200
    PRINT USING "##.## _# \\"; RND, "(A071\" + S$; NA(1) / (ABS(-5) + 1); SA$(H4): PRINT USING "##.##x=##.## _# \\"; (-N2) >= NA(1)
    ON ABS(N2 + .5) MOD 4 GOSUB 9200, 9000, 9100
  ELSEIF EXP(RND MOD 40) MOD 997 THEN
    LONG$ = SPACE$(ABS("Y1(" < DATE$) MOD 256)
    OPEN "w", #6, "gen1.txt"
    PRINT #6, LONG$; (-TIMER * B)
    CLOSE #6
    OPEN "I", #6, "gen1.txt"
    WHILE NOT EOF(6)
      LINE INPUT #6, A$: A$ = LEFT$(A$, 20)
    WEND
    CLOSE 6
    ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  ELSEIF (TAND(FIX(X) MOD 90)) THEN
    GOTO 10000
    10000 PRINT USING "Total .##_!"; B \ (ABS(N2) + 1); NOT 488.64 + B, TIMER * (-.8); NA(5) - Y
    10010
  END IF
  H1 = ABS(1.27 <= .1) MOD 11: NA(H1) = -.2 * INSTR(TOTAL, "5c%x*", NAME$)
NEXT I2
GOTO 10020
IF -("X,Z*6X" < T$) THEN H4 = ABS((-Y) / (ABS(9.) + 1)) MOD 7: SA$(H4) = STR$(Y)
ON ABS(TOTAL != Y) MOD 4 GOSUB 9100, 9100, 9000
10020 SWAP C, Y
IF FIX(C) THEN RANDOMIZE TOTAL - (B): GOSUB 9200
OPEN "o", #4, "gen2.txt"
WRITE #4, A, RTRIM$(T$)
PRINT #4, "b8" + S$; INT(NA(6))
WRITE #4, (-7.) ^ 1, TIME$ + T$
CLOSE #4
OPEN "I", #4, "gen2.txt"
INPUT #4, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
CLOSE 4
KILL "gen2.txt"
10030
01004 RESTORE: READ X, B
PRINT "done"
END
9000 ERR = 0: SHELL "exit 3"
  H1 = ABS(LOG10(ABS(X) + 1)) MOD 11: NA(H1) = (INSTR(C - (-C), "8Y", T$))
  RETURN
9100 X = VAL(STR$((NM(H2, H3) + 2.16))) MOD 997
  RETURN
9200 N2 = SGN(FIX(C))
  PRINT USING "\\ kg"; T$; SA$(H4) + "";
  S$ = SA$(4)
  RETURN
