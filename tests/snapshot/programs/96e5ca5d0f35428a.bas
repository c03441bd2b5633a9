DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = -FIX(X)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
H1 = ABS(ASC("Zc' " + "x")) MOD 11: NA(H1) = VAL(STR$(NM(H2, H3))): PRINT 5. ; "",
FOR I1 = 1 TO 3
  IF NOT INSTR(A$, SA$(H4)) THEN ' block
    ON ABS(NA(5) / (ABS(NA(10)) + 1)) MOD 4 GOSUB 9000, 9000, 9000
  ELSEIF INSTR("", S$) THEN
    IF SQR(ABS(FREEFILE)) THEN
      OPEN "w", #3, "gen1.txt"
      WRITE #3, NOT 7, A$
      CLOSE #3
      OPEN "A", 3, "gen1.txt": PRINT #3, LOF(3): CLOSE
      OPEN "I", #3, "gen1.txt"
      INPUT #3, B$, B$: B$ = LEFT$(B$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 3
      KILL "gen1.txt"
      OPEN "w", #7, "gen2.txt"
      WRITE #7, (-B) AND NA(6), SPACE$(C MOD 6)
      PRINT #7, "5"; INSTR("x", "&'76.X+&")
      CLOSE #7
      OPEN "I", #7, "gen2.txt"
      WHILE NOT EOF(7)
        LINE INPUT #7, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 7
      KILL "gen2.txt"
    ELSEIF -(TOTAL * B >= 4) THEN
    ELSEIF LEN(SA$(H4)) THEN X = SIN(2.13 * Y / (ABS(N2 AND C) + 1))
    END IF
    ON ABS(-NA(1)) MOD 4 GOSUB 9000, 9000, 9000
  END IF
NEXT
ON ABS(INT(NOT Y)) MOD 4 GOSUB 9000, 9000, 9000
NA(5) = SIN((-(2. + A)) + VAL(STR$(TOTAL)))
GOSUB 9000
ERR = 0: KILL "nosuch8.txt"
IF B >= RND THEN LONG$ = MID$(UCASE$(S$), 7.): LONG$ = ENVIRON$("NOVIKGEN2")
H2 = ABS(6.1 - NM(H2, H3)) MOD 4: H3 = 4: NM(H2, H3) = ATN((B / (ABS(970.88) + 1)) ^ 2)
ON ABS(TOTAL * FREEFILE) MOD 4 GOSUB 9000, 9000, 9000
PRINT USING "Total ##.##"; NA(3); 6 != A: REM "bb_a,67"
ON ABS((-N2) + TIMER) MOD 4 GOSUB 9000, 9000, 9000
IF 5. - X THEN X = (NOT EXP((-TOTAL) MOD 40)) / (ABS((-(5.) \ (ABS(-NA(7)) + 1))) + 1)
IF TAND(N2 MOD 90) THEN ' block
  ON ABS(INSTR(LONG$, "/#7/?%1")) MOD 4 GOSUB 9000, 9000, 9000
  IF ATN(VAL("")) THEN
    RESTORE: READ B$, X
  ELSEIF N2 != NA(4) / (ABS(X) + 1) THEN SWAP B$, T$
  END IF
  PRINT STRING$(ABS(C) MOD 7, A$) + RIGHT$("", NM(H2, H3));SA$(H4)
ELSE
  GOSUB 9000
  W2 = 0
  WHILE W2 < 3 AND 2.20 + 2
    FNO = FREEFILE
    OPEN "w", #FNO, "gen3.txt"
    WRITE #FNO, TOTAL * .3, MID$(S$, C)
    PRINT #FNO, LEFT$(ENVIRON$("HOME"), 12); ABS(2.6)
    CLOSE #FNO
    OPEN "I", #FNO, "gen3.txt"
    WHILE NOT EOF(FNO)
      LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
    WEND
    CLOSE FNO
    ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
    W2 = W2 + 1
  WEND
END IF
IF SGN(.9) THEN
  GOSUB 9000: LET B$ = RTRIM$(A$): RESTORE: FOR R3 = 0 TO 2: READ NA(R3): NEXT R3
ELSEIF NOT INSTR(1., "_?%1b5(", SA$(H4)) THEN
  B = (6 AND N2) / (ABS(N2 + (-N2)) + 1): WRITE
  ON ABS(276. + .4) MOD 4 GOSUB 9000, 9000, 9000
ENDIF
PRINT "done"
END
9000 LINE INPUT NAME$: NAME$ = LEFT$(NAME$, 9)
  H4 = ABS(ABS(NA(10))) MOD 7: SA$(H4) = LEFT$(SA$(H4) + (SA$(6) + SA$(0)), 40)
  RETURN
