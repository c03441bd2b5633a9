DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
OPEN "o", #2, "gen1.txt"
WRITE #2, A, SA$(1) + "(/),B&(#"
WRITE #2, Y + RND(0), TRIM$(A$)
CLOSE #2
OPEN "A", 2, "gen1.txt": PRINT #2, LOF(2): CLOSE
OPEN "I", #2, "gen1.txt"
WHILE NOT EOF(2)
  LINE INPUT #2, NAME$: NAME$ = LEFT$(NAME$, 20)
WEND
CLOSE 2
KILL "gen1.txt"
ON ABS(NOT A + TOTAL) MOD 3 GOTO 10000
ERR = 0: SHELL "exit 3"
ON ABS(ABS(Y)) MOD 4 GOSUB 9100, 9100, 9000
GOSUB 9000: PRINT: ' a comment
10000 REM "cy"
IF (-N2) > ERR THEN
  X = NA(8): PRINT USING "####."; ASC(SA$(H4) + "x"); NA(3) != X, C; .7
  ON ABS(NA(4)) MOD 4 GOSUB 9000, 9000, 9000
  ON ABS(N2) MOD 4 GOSUB 9100, 9000, 9100
ENDIF
H2 = ABS((Y) - TOTAL) MOD 4: H3 = 4: NM(H2, H3) = S$ < SA$(H4) + "33C;1\"
FOR I1 = 3 TO 2 STEP (-1.5)
  ON ABS(NA(1) - A) MOD 4 GOSUB 9000, 9000, 9000
  NA(I1) = I1
NEXT
D2 = 0
DO WHILE D2 < 1 AND 4 + N2
  ON ABS(SA$(H4) = T$) MOD 4 GOSUB 9100, 9000, 9000
  D2 = D2 + 1
LOOP
LONG$ = STRING$(255, "L")
ON ABS((NM(H2, H3) = NA(5))) MOD 4 GOSUB 9100, 9100, 9000
D3 = 0
DO
  D3 = D3 + 1: IF D3 > 2 THEN EXIT DO
  RESTORE: FOR R4 = 0 TO 0: READ NA(R4): NEXT R4
  IF C \ (ABS(X) + 1) THEN
    FNO = FREEFILE
    OPEN "o", #FNO, "gen2.txt"
    WRITE #FNO, INSTR(DATE$, B$), DATE$ + ""
    WRITE #FNO, SIN((-NA(10)) ^ 3), MID$(SA$(H4), NOT C, A)
    WRITE #FNO, NOT (-.2) <> TOTAL, "ay2*#c37"
    CLOSE #FNO
    OPEN "I", #FNO, "gen2.txt"
    INPUT #FNO, B$, S$: B$ = LEFT$(B$, 20): S$ = RIGHT$(S$, 3)
    CLOSE FNO
    ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    ON ABS(8.) MOD 4 GOSUB 9000, 9000, 9000
  ELSEIF (-(X + (-NA(9))) * X) MOD 997 THEN
  END IF
  ON ABS(-NM(H2, H3)) MOD 4 GOSUB 9100, 9100, 9100
LOOP
PRINT "done"
END
9000 H4 = ABS(LOG10(ABS(X) + 1)) MOD 7: SA$(H4) = LEFT$(T$ + S$ + OCT$(RND MOD 100000), 34)
  H4 = ABS(NM(ABS(FREEFILE) MOD 4, H3)) MOD 7: SA$(H4) = ""
  RETURN
9100 ERR = 0: SHELL "exit 3"
  PRINT USING "! kg"; TIME$, T$; STRING$(2, "z"): IF B \ (ABS(B) + 1) THEN LONG$ = ENVIRON$("NOVIKGEN2")
  FOR I5 = 1 TO 1
    NA(10) = SGN(LEN(T$) * FREEFILE)
    IF NA(3) <= N2 THEN
      OPEN "w", #4, "gen3.txt"
      PRINT #4, MID$("8", NM(H2, H3)); TOTAL > TOTAL
      WRITE #4, TOTAL - B, SA$(2) + A$
      CLOSE #4
      OPEN "I", #4, "gen3.txt"
      INPUT #4, B$, NAME$: B$ = LEFT$(B$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 4
      KILL "gen3.txt"
    ELSEIF .8 - (-(3 + (-Y))) THEN
    END IF
    D6 = 0
    DO
      FNO = FREEFILE
      OPEN "o", #FNO, "gen4.txt"
      WRITE #FNO, C + B, LONG$
      WRITE #FNO, -((-ERR) OR NM(H2, H3)), LONG$
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, A$, T$: A$ = LEFT$(A$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "O", #FNO, "gen5.txt"
      WRITE #FNO, 1.44 * (NA(7)), MID$(B$, Y)
      WRITE #FNO, NOT SIN(B), STR$(N2)
      CLOSE #FNO
      OPEN "A", FNO, "gen5.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen5.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      H1 = ABS(X + TOTAL) MOD 11: NA(H1) = ((NOT B) OR 238) ^ 1
      D6 = D6 + 1
    LOOP WHILE D6 < 3 AND A
    ON ABS(NA(ABS(NM(H2, H3)) MOD 11)) MOD 5 GOTO 10010, 10020, 10030
    10010 H1 = ABS(ATN(EXP((NOT X) MOD 40))) MOD 11: NA(H1) = "&3*X5" >= NAME$ > TAND(A MOD 90)
    10020 WRITE LEN("x8y2yy9"); LEFT$(T$, 109.9), 8 ^ 2
    10030 S$ = STRING$(2, "a")
    NA(I5) = I5
  NEXT
  IF ABS(A) THEN 01004
  01004
  10050
  1006.5
  RETURN
