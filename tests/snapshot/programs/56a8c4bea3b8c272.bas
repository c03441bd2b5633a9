DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = ((-(P2 != (-ERR))) + P2) MOD 997
DEF F2(P1, P2) = -F1(ABS(Y) ^ .5, Y)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
TOTAL = -COSD(X): PRINT
IF X THEN PRINT
WRITE TOTAL; X
IF RND(0) / (ABS((5.86)) + 1) THEN
  IF NM(H2, H3) THEN LET B = NM(H2, H3)
  PRINT
END IF
FOR I1 = 1 TO 1
  NA(4) = (-(TOTAL != B)) != (TOTAL + RND): NA(10) = X
  FOR I2 = 2 TO 5 STEP .75
    C = (-5)
    X = SGN(TAN(Y - (-C))): IF ASC("\8z1BB,b" + "x") THEN PRINT SA$(5) + "\"; F2(NA(0), NA(7))
    D3 = 0
    DO WHILE D3 < 4 AND (-TAND(ERR MOD 90))
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      PRINT #FNO, LEFT$("cB+\\\", X); ATN(EXP(NM(H2, H3) MOD 40))
      PRINT #FNO, "1y8B*x"; (-B) <> 7
      PRINT #FNO, "" + T$; C - (-NM(H2, H3))
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, A$, T$: A$ = LEFT$(A$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen1.txt"
      LONG$ = LEFT$(ENVIRON$(C), 9)
      A$ = OCT$(Y MOD 100000): PRINT STRING$(TOTAL MOD 5, ABS(C) MOD 256);SIN(728)
      D3 = D3 + 1
    LOOP
  NEXT
NEXT
IF A THEN
  A$ = "z;1"
ELSEIF Y THEN
ELSE
  IF NM(ABS(TOTAL) MOD 4, H3) THEN H1 = ABS(SA$(1) < "z2") MOD 11: NA(H1) = ATN(267. ^ 2 - ((-C) OR Y)): A$ = LEFT$(SA$(3) + SA$(H4) + (SA$(0) + T$), 21)
  W4 = 0
  WHILE W4 < 1
    WRITE SGN(TAN(X)), .7, NAME$
    PRINT "" + CHR$(ABS(NM(H2, H3)) MOD 256);STRING$(2, "a") + MID$(NAME$, NM(H2, H3)) ; B$
    W4 = W4 + 1
  WEND
END IF
IF INSTR(-N2, "&", LONG$) THEN
  LONG$ = STRING$(255, "L")
  PRINT: ' a comment: Y = B * (TIMER != (NOT Y))
ELSEIF -(INSTR(A, S$, DATE$) - (NOT F2(Y, Y))) THEN PRINT USING "Total #|###_!"; TOTAL, .5; A$ >= SA$(H4), (NOT N2);
  FOR I5 = 1 TO 1 STEP .75
    FOR J6 = 1 TO 1
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, SA$(H4); NM(H2, H3)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, B$, A$: B$ = LEFT$(B$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      KILL "gen2.txt"
      PRINT USING "#x=###|&"; (-3.82) OR TIMER, -C, SA$(3) + SA$(0), ABS(8) ^ .5
  NEXT J6, I5
ELSE H4 = ABS((NOT Y) MOD (ABS(-TOTAL) + 1)) MOD 7: SA$(H4) = STR$(C)
  N2 = SGN((NM(ABS(NM(H2, H3)) MOD 4, H3) + (SA$(H4) < SA$(H4))))
END IF
WRITE MID$(LONG$, TOTAL): N2 = (F1(A, B) + (SA$(H4) >= SA$(2))) MOD 997: PRINT USING "! _# ##.##"; SA$(H4), (NOT NM(H2, H3)); ":#Y+!?": SWAP SA$(1), T$
IF -(N2 != NM(H2, H3)) THEN
  INPUT "Value"; Y, T$
  PRINT;: H2 = ABS(6) MOD 4: H3 = 4: NM(H2, H3) = -ABS(1.56) ^ .5: LONG$ = ENVIRON$("NOVIKGEN0")
ENDIF
IF F1(NM(H2, H3), NA(4)) THEN PRINT CHR$(ABS(NOT X) MOD 256) ; RIGHT$(TIME$, B)
SWAP A$, B$
LET C = SPACE$((-N2) MOD 6) >= LEFT$(COMMAND$, 6)
FOR I7 = 0 TO 4 STEP 1
  PRINT USING "Total ### #_!"; LEFT$(LONG$, 30) < SA$(H4); 7, (X); SGN(VAL(SA$(H4)))
  INPUT "Value"; A, T$
  WRITE STR$(9), 4.; 8.76
  IF B - RND THEN
    IF INSTR("", SA$(H4)) THEN NA(10) = (X - 6. + (RND = .1)) MOD 997: IF F2(8, RND) THEN RESTORE: READ TOTAL, C
    IF NM(H2, H3) - NA(5) THEN
      N2 = N2: RESTORE: FOR R8 = 0 TO 1: READ NA(R8): NEXT R8
    ELSEIF F2(NM(H2, H3), B) THEN
      IF 7.6 MOD (ABS(FREEFILE) + 1) THEN Y = (NA(8))
      PRINT USING "Total ###x=& kg"; INSTR(.5, DATE$, NAME$), S$, ABS(N2) ^ .5
    ELSEIF 7 THEN
      REM ""
    END IF
  ELSE
    IF -(NM(H2, H3) OR (-B)) THEN
      OPEN "o", #9, "gen3.txt"
      PRINT #9, STRING$(ABS(NOT C) MOD 7, SA$(H4)); INSTR(A, B$, SA$(H4))
      CLOSE #9
      OPEN "I", #9, "gen3.txt"
      INPUT #9, A$, T$: A$ = LEFT$(A$, 20): T$ = RIGHT$(T$, 3)
      CLOSE 9
      KILL "gen3.txt"
    END IF
  END IF
NEXT
H1 = ABS(TOTAL + FREEFILE) MOD 11: NA(H1) = -TOTAL: PRINT USING "####.x=& kg"; TOTAL \ (ABS(941.58) + 1), RIGHT$("7/5/0Z41", A); A$ <> B$
PRINT "done"
END
