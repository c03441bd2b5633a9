DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF NOT ABS(7.58) THEN RESTORE: READ S$, N2
GOTO 10000
10000 PRINT USING "#x=\  \ _# ! kg"; B OR A; LONG$, LEFT$(ENVIRON$("HOME"), 12)
IF SA$(0) = "" THEN
  IF ASC(T$ + "x") THEN ' block
    D1 = 0
    DO WHILE D1 < 3 AND (-NA(5)) MOD (ABS(.9) + 1)
      FNO = FREEFILE
      OPEN "O", #FNO, "gen1.txt"
      PRINT #FNO, "2#)"; B
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      KILL "gen1.txt"
      D1 = D1 + 1
    LOOP
    IF N2 THEN 10030
    10030 PRINT
    01004 WRITE
    10050 IF TAND(7. MOD 90) THEN LONG$ = STRING$(255, "L")
  ELSE
  END IF
  FNO = FREEFILE
  OPEN "w", #FNO, "gen2.txt"
  PRINT #FNO, MID$(B$, (RND)); TOTAL
  WRITE #FNO, N2 ^ 2 MOD 997, LEFT$(ENVIRON$("HOME"), 12)
  CLOSE #FNO
  OPEN "I", #FNO, "gen2.txt"
  INPUT #FNO, B$, B$: B$ = LEFT$(B$, 20): B$ = RIGHT$(B$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
ELSEIF LEN(NAME$) THEN PRINT
  IF SIN(EXP(B MOD 40)) THEN
    PRINT
  ELSEIF B THEN LONG$ = STRING$(255, "L")
    H4 = ABS(ASC(NAME$ + "x")) MOD 7: SA$(H4) = SPACE$(TOTAL MOD 6)
    ERR = 0: SHELL "exit 3": IF RND(B) THEN PRINT: ' a comment
  ELSEIF RND((N2)) - 7.78 \ (ABS(-B) + 1) THEN
    PRINT SIN(TAN(ERR));; NAME$
    IF COS(1) THEN H1 = ABS(NM(H2, H3)) MOD 11: NA(H1) = SGN(VAL(SA$(H4))) ^ 1
  ELSE
    FNO = FREEFILE
    OPEN "w", #FNO, "gen3.txt"
    WRITE #FNO, LOG(ABS(5.30) + 1), LEFT$(ENVIRON$(B), 9)
    CLOSE #FNO
    OPEN "I", #FNO, "gen3.txt"
    INPUT #FNO, B$, T$: B$ = LEFT$(B$, 20): T$ = RIGHT$(T$, 3)
    CLOSE FNO
    ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
  ENDIF
ELSE
  IF SIND(RND) THEN LONG$ = ENVIRON$("NOVIKGEN2"): RESTORE: READ B$, N2
END IF
D2 = 0
DO WHILE D2 < 2 AND TOTAL * N2
  N2 = 67: PRINT USING "##.##x=\  \ _# ##.##"; C - A; "" + A$: IF SGN(X ^ 2) THEN PRINT USING "Total ###_!"; Y; RND(NOT Y)
  D2 = D2 + 1
LOOP
10010 ERR = 0: SHELL "false"
C = (ABS(TOTAL) ^ .5 - ((-X) <> (-A))) MOD 997: IF FIX(NM(H2, H3)) THEN Y = INSTR(NA(ABS(A) MOD 11), SA$(1), STRING$(2, "z")): IF RND MOD (ABS(-NA(6)) + 1) THEN H4 = ABS(INSTR("", SA$(H4))) MOD 7: SA$(H4) = SA$(H4)
PRINT NM(H2, H3) * N2;C
IF X - RND THEN
  FOR I3 = 3 TO 7
    FOR J4 = 1 TO 1
      FNO = FREEFILE
      OPEN "w", #FNO, "gen4.txt"
      PRINT #FNO, LEFT$(ENVIRON$("HOME"), 12); TOTAL
      WRITE #FNO, NOT DOW(12, 11, ABS(ERR) MOD 500 + 1800), LEFT$(COMMAND$, 6)
      CLOSE #FNO
      OPEN "A", FNO, "gen4.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
  NEXT J4, I3
  B = TAND(A MOD 90)
  NAME$ = LEFT$(A$ + T$, 18): N2 = SGN(7.18 * N2 * TAND(X MOD 90))
ELSEIF SGN(-B ^ 1) THEN
  IF NOT INSTR(TOTAL, LONG$, LONG$) THEN RESTORE: FOR R5 = 0 TO 2: READ NA(R5): NEXT R5
ENDIF
PRINT: IF (-VAL(STR$(914))) THEN A = 6.11111111
PRINT INSTR(SA$(3), LONG$);; ABS(-A): WRITE A$; RIGHT$("4Y'#2)6", RND); ATN(EXP(N2 MOD 40))
10020
PRINT "done"
END
