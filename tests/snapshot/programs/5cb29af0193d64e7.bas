DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = INT(NM(H2, H3))
DEF F2(P1) = TAND(1.44 * NM(H2, H3) MOD 90)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
D1 = 0
DO
  D1 = D1 + 1: IF D1 > 3 THEN EXIT DO
  D2 = 0
  DO
    IF ABS(N2) ^ .5 THEN 10000
    H2 = ABS(COSD(NM(H2, H3))) MOD 4: H3 = 0: NM(H2, H3) = ((NOT Y MOD (ABS(A) + 1)) MOD (ABS(TAND(NA(9) MOD 90)) + 1)): H2 = ABS((3.61)) MOD 4: H3 = 3: NM(H2, H3) = F2((SGN(RND))) MOD 997
    RESTORE: READ X, T$, A, B$
    10000 IF N2 THEN H4 = ABS(RND) MOD 7: SA$(H4) = "7\B"
    10010 PRINT (B) <= NA(5); A$;SA$(H4) + SA$(6) + MID$(B$, .2)
    D2 = D2 + 1
  LOOP UNTIL D2 >= 3 OR (-(ERR != TOTAL))
  ON ABS(SGN(VAL(SA$(H4)))) MOD 4 GOSUB 9100, 9000, 9100
  ON ABS(DOW(3, 8, 1999)) MOD 4 GOSUB 9000, 9000, 9000
LOOP
ON ABS(B) MOD 4 GOSUB 9000, 9100, 9000
ON ABS(SGN(A ^ 1)) MOD 4 GOSUB 9000, 9000, 9100
H2 = ABS(ATN(TAN(ERR))) MOD 4: H3 = 3: NM(H2, H3) = (-NM(ABS(8) MOD 4, H3)) OR X
PRINT USING "Total & _# ! kg"; LONG$, LONG$; S$; "" + LONG$
FOR I3 = 1 TO 5
  FOR J4 = 1 TO 3
    IF X THEN
      ON ABS(3 + N2) MOD 4 GOSUB 9200, 9000, 9100
      ON ABS(Y) MOD 4 GOSUB 9200, 9200, 9100
    ELSEIF 1. THEN
      ON ABS(NA(1)) MOD 4 GOSUB 9200, 9100, 9000
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      PRINT #FNO, S$ + SA$(4); .7 / (ABS(A) + 1)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen1.txt"
    END IF
    H1 = ABS(LOG10(ABS(359.) + 1)) MOD 11: NA(H1) = ((-1) \ (ABS(C) + 1) MOD (ABS(LOG(ABS(NA(9)) + 1)) + 1))
NEXT J4, I3
PRINT -(N2 - NA(7))
IF "-5-+)" <> LEFT$(LONG$, 37) THEN
  FOR I5 = 7 TO 3 STEP -.5
    FOR J6 = 1 TO 3
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      PRINT #FNO, B$ + "9"; (-A) < (-RND(0))
      WRITE #FNO, A, "4Z'%6(/"
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, B$, A$: B$ = LEFT$(B$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
  NEXT J6, I5
  H2 = ABS(ABS(NM(H2, H3)) ^ .5) MOD 4: H3 = 4: NM(H2, H3) = ASC("/3/AB6?" + "x"): X = TAND(501. MOD 90)
  FNO = FREEFILE
  OPEN "w", #FNO, "gen3.txt"
  PRINT #FNO, LONG$; A
  PRINT #FNO, "" + ""; B
  PRINT #FNO, LEFT$(ENVIRON$("HOME"), 12); Y
  CLOSE #FNO
  OPEN "I", #FNO, "gen3.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
  WEND
  CLOSE FNO
  KILL "gen3.txt"
ELSEIF NA(8) THEN
  FOR I7 = 1 TO 4
    LONG$ = LEFT$(ENVIRON$(RND), 9) + STRING$(7 MOD 5, ABS(TOTAL) MOD 256)
    NA(I7) = I7
  NEXT I7
END IF
ON ABS(TAND(FREEFILE MOD 90)) MOD 4 GOSUB 9000, 9200, 9200
ON ABS(ABS(64) ^ .5) MOD 4 GOSUB 9100, 9200, 9200
H1 = ABS((NOT N2)) MOD 11: NA(H1) = SGN((ABS((A - NA(2))) ^ .5)): WRITE
IF VAL(STR$(NA(2))) THEN
  T$ = SA$(H4)
  IF SIN(TAN(Y)) THEN PRINT
ELSEIF NOT TOTAL THEN
  PRINT Y + A: NA(10) = (SGN(Y ^ 1) - (-LEN(SA$(1))))
ELSEIF F1(VAL(STR$((4))), NOT X) THEN PRINT USING "###|\\"; RND(TOTAL), LEFT$(ENVIRON$("HOME"), 12), TAND(4.25 MOD 90)
  FOR I8 = 3 TO 6
    WRITE
    A = C OR NM(H2, H3) - NM(H2, H3): IF ABS(NM(H2, H3)) ^ .5 THEN PRINT ABS(C) ^ .5
    IF N2 THEN
      ON ABS(.8 / (ABS(C) + 1)) MOD 4 GOSUB 9000, 9200, 9200
    ELSEIF ABS(N2 / (ABS(N2) + 1)) ^ .5 THEN
      Y = N2 ^ 1 MOD 997 / (ABS(TOTAL - FREEFILE) + 1)
      OPEN "o", #2, "gen4.txt"
      WRITE #2, NA(9), CHR$(ABS(5) MOD 256)
      PRINT #2, "*,22&&;"; 2.
      CLOSE #2
      OPEN "I", #2, "gen4.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
    ELSE
      ON ABS(B) MOD 4 GOSUB 9100, 9100, 9000
    ENDIF
  NEXT
  S$ = OCT$(NA(6) MOD 100000): PRINT: PRINT;: PRINT HEX$(0 MOD 100000) ; -A, LEN("z"): RESTORE: READ Y: RESTORE: READ B, A, NAME$, C, X: REM ""
ELSE
END IF
PRINT "done"
END
9000 GOSUB 9200
  PRINT USING "\\_!"; LONG$; CHR$(ABS(-ERR) MOD 256), "C.(+"
  RESTORE: READ X, A, C, NAME$, A, B
  ON ABS(LOG10(ABS(NM(H2, H3)) + 1)) MOD 4 GOTO 10020, 10030
  10020 H4 = ABS(N2 - (RND)) MOD 7: SA$(H4) = LEFT$(COMMAND$, 6)
  10030
  RETURN
9100 PRINT USING "Total ###x=###|\  \_!"; NA(5) <= (X); NA(9) + NM(H2, H3); LEFT$(ENVIRON$(-N2), 9)
  IF T$ < NAME$ THEN 01004
  01004 NA(8) = NM(H2, H3)
  RETURN
9200 H2 = ABS(F2(NM(H2, H3))) MOD 4: H3 = 0: NM(H2, H3) = NM(ABS((RND)) MOD 4, H3) / (ABS((-NA(3)) + 9) + 1)
  FOR I9 = 1 TO 3
    W10 = 0
    WHILE W10 < 2
      H2 = ABS((RND(9))) MOD 4: H3 = 4: NM(H2, H3) = SGN(-(ABS(B) - NA(8)))
      OPEN "o", #9, "gen5.txt"
      WRITE #9, INSTR(SA$(4), T$), SPACE$(RND MOD 6)
      CLOSE #9
      OPEN "I", #9, "gen5.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 9
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      W10 = W10 + 1
    WEND
    LONG$ = STRING$(255, "L")
    WRITE -INSTR(S$, SA$(6)): H4 = ABS(SIN(EXP(NM(H2, H3) MOD 40))) MOD 7: SA$(H4) = A$
    PRINT ".:XZ-" + "(" + SA$(H4)
  NEXT
  WRITE S$; LTRIM$(SA$(H4)); X / (ABS(550.) + 1)
  B = ATN(X + (7.) + F2(FREEFILE)): TOTAL = NA(2)
  RETURN
