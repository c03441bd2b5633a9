DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = NOT ("%?" <> B$)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
RESTORE: READ A$, N2: GOSUB 9200
LET A$ = LEFT$(COMMAND$, 6) + STR$(B)
OPEN "w", #2, "gen1.txt"
WRITE #2, N2, LEFT$(COMMAND$, 6)
PRINT #2, MID$(")a#-8)y", NM(H2, H3)); NOT RND(NA(2))
CLOSE #2
OPEN "A", 2, "gen1.txt": PRINT #2, LOF(2): CLOSE
OPEN "I", #2, "gen1.txt"
WHILE NOT EOF(2)
  LINE INPUT #2, A$: A$ = LEFT$(A$, 20)
WEND
CLOSE 2
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
FOR I1 = 0 TO 0
  LONG$ = STRING$(255, "L")
  W2 = 0
  WHILE W2 < 3 AND SGN((N2))
    ON ABS(N2 / (ABS(RND(0)) + 1)) MOD 4 GOSUB 9100, 9000, 9000
    W2 = W2 + 1
  WEND
  NA(I1) = I1
NEXT
H2 = ABS(EXP((-Y) MOD 40) MOD 997) MOD 4: H3 = 0: NM(H2, H3) = TIMER
ON ABS(SGN((971))) MOD 4 GOSUB 9200, 9200, 9100
NA(5) = NA(5)
GOSUB 9000
PRINT "done"
END
9000 C = 5
  FOR I3 = 1 TO 2
    Y = ATN(F1(B / (ABS(ERR) + 1)))
    FNO = FREEFILE
    OPEN "w", #FNO, "gen2.txt"
    PRINT #FNO, T$; NA(8) + (N2)
    WRITE #FNO, N2, SA$(H4) + A$
    PRINT #FNO, LONG$; ERR - (-Y)
    CLOSE #FNO
    OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
    OPEN "I", #FNO, "gen2.txt"
    INPUT #FNO, B$, S$: B$ = LEFT$(B$, 20): S$ = RIGHT$(S$, 3)
    CLOSE FNO
    KILL "gen2.txt"
    NA(I3) = I3
  NEXT I3
  RESTORE: FOR R4 = 0 TO 4: READ NA(R4): NEXT R4
  FNO = FREEFILE
  OPEN "O", #FNO, "gen3.txt"
  WRITE #FNO, ABS(1) ^ .5, SA$(1)
  WRITE #FNO, NOT NM(H2, H3), STRING$(ABS(X) MOD 7, "x#")
  WRITE #FNO, NOT ERR - 8.29, LEFT$(ENVIRON$(A), 9)
  CLOSE #FNO
  OPEN "I", #FNO, "gen3.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
  WEND
  CLOSE FNO
  ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
  RETURN
9100 TOTAL = ((-((-.5) + NA(9))) + (-B)) MOD 997
  RETURN
9200 A = -NM(H2, H3)
  LET A = INSTR(C, SA$(H4), STRING$(N2 MOD 5, ABS(X) MOD 256)): IF A THEN PRINT NM(H2, H3);(-NM(H2, H3)) - X,
  LET Y = TAND((NOT NA(5) MOD (ABS(2.27) + 1)) MOD 90)
  CLS
  RETURN
