DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = .7
DEF F2(P1) = SQR(ABS(8))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(EXP(NA(6) MOD 40) MOD 997) MOD 4 GOSUB 9000, 9000, 9100
PRINT CHR$(ABS(TOTAL) MOD 256) ; B != TOTAL
PRINT ".*,'/!)-": RANDOMIZE X - X
INPUT "Value"; Y, T$
RESTORE: FOR R1 = 0 TO 1: READ NA(R1): NEXT R1: H4 = ABS(X <> RND) MOD 7: SA$(H4) = NAME$
IF (C) ^ 2 MOD 997 THEN ' block
  GOTO 10000
  IF C >= NA(6) THEN S$ = LEFT$(MID$("", (TOTAL), NA(7)), NM(H2, H3))
  10000
  10010
  10020
END IF
IF TAN(1) MOD 997 THEN
  H2 = ABS(.4) MOD 4: H3 = 4: NM(H2, H3) = ABS(Y) ^ .5 MOD 997
  ON ABS(VAL(STR$(C))) MOD 4 GOSUB 9000, 9100, 9000
ELSE PRINT LEFT$(SA$(H4), TOTAL) + ("" + S$);; "(yC2 :#2"
  LET Y = NM(H2, H3): SWAP S$, A$
  LONG$ = SPACE$(ABS(NA(7)) MOD 256): PRINT: WRITE: WRITE LONG$, SA$(0) + NAME$
END IF
ENVIRON "NOVIKGEN1=:8\x8  "
FOR I3 = 3 TO 7 STEP 1 + 1
  IF ((NOT A) / (ABS(FREEFILE) + 1)) THEN H4 = ABS(C >= C) MOD 7: SA$(H4) = LEFT$(RIGHT$(A$, NA(5)) + SPACE$((Y) MOD 6), 6)
  PRINT: PRINT (Y); LOG(ABS(A) + 1)
  PRINT B + (-Y), C ; TIME$,: IF 9.52 ^ 3 THEN LONG$ = S$ + (NAME$ + SA$(2))
  PRINT
  NA(I3) = I3
NEXT I3
FOR I4 = 2 TO 0 STEP -2
  H1 = ABS(.8 + 8) MOD 11: NA(H1) = (TOTAL + NM(H2, H3)) MOD (ABS(LOG(ABS(A) + 1)) + 1)
NEXT I4
ON ABS(NM(H2, H3) / (ABS(NOT N2) + 1)) MOD 4 GOSUB 9100, 9000, 9100
PRINT "done"
END
9000 C = ASC(B$ + B$ + "x")
  ON ABS(TOTAL - (-A)) MOD 4 GOSUB 9100, 9100, 9100
  RETURN
9100 PRINT NA(0);; TIMER MOD (ABS(NM(H2, H3)) + 1);"Xy5%+(Y5"
  FOR I5 = 4 TO 3 STEP (-1.5)
    PRINT SGN(VAL("B+/_\&,1")) ; -7. MOD (ABS((X)) + 1): IF 4.61 MOD (ABS(9.) + 1) THEN ERR = 0: KILL "nosuch2.txt"
    IF F1(874., Y, N2) THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen1.txt"
      WRITE #FNO, X \ (ABS(NM(H2, H3)) + 1), STR$(Y)
      WRITE #FNO, SA$(H4) < B$, A$ + S$
      PRINT #FNO, STRING$(TOTAL MOD 5, ABS(NM(H2, H3)) MOD 256); F1(2.64, X, C)
      CLOSE #FNO
      OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      KILL "gen1.txt"
      OPEN "w", #2, "gen2.txt"
      WRITE #2, (NM(H2, H3)) \ (ABS(A) + 1), SPACE$(NM(H2, H3) MOD 6)
      PRINT #2, A$ + S$; SGN(EXP(TOTAL MOD 40))
      PRINT #2, A$ + "."; X / (ABS(A) + 1)
      CLOSE #2
      OPEN "A", 2, "gen2.txt": PRINT #2, LOF(2): CLOSE
      OPEN "I", #2, "gen2.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    ELSE SWAP NA(H1), Y
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      WRITE #FNO, -B * TIMER, "7Z\BZ%" + A$
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen3.txt"
      PRINT SIN(NM(H2, H3) ^ 1)
    END IF
  NEXT
  RETURN
