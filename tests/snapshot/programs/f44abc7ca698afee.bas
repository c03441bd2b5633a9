DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = 4.0
DEF F2(P1, P2) = .7 - X \ (ABS(7.) + 1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT STR$(-1.) ; Y;SQR(ABS(-B))
PRINT ATN(EXP(NA(9) MOD 40)) ; A$ + "b1Y2#A" + SPACE$(N2 MOD 6)
ON ABS(SA$(2) = A$) MOD 4 GOSUB 9000, 9100, 9200
ON ABS(SGN(NA(2) ^ 3)) MOD 4 GOSUB 9000, 9100, 9100
W1 = 0
WHILE W1 < 3 AND (-(NA(5) + (NOT X)))
  ERR = 0: KILL "nosuch3.txt"
  IF NOT NM(H2, H3) THEN 10000
  FNO = FREEFILE
  OPEN "O", #FNO, "gen1.txt"
  PRINT #FNO, A$; ERR / (ABS(TIMER) + 1)
  CLOSE #FNO
  OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
  OPEN "I", #FNO, "gen1.txt"
  INPUT #FNO, T$, S$: T$ = LEFT$(T$, 20): S$ = RIGHT$(S$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  10000 H4 = ABS(NM(ABS(Y) MOD 4, H3)) MOD 7: SA$(H4) = SA$(H4)
  W1 = W1 + 1
WEND
IF INSTR(SA$(H4), "b/") THEN WRITE
H1 = ABS(ASC(T$ + "x")) MOD 11: NA(H1) = (0 / (ABS(-TOTAL) + 1)) ^ 3
FOR I2 = 0 TO 2
  FOR J3 = 1 TO 1
    LET C = INSTR(Y + 1, SA$(0) + TIME$, LEFT$(B$, C))
NEXT J3, I2
H1 = ABS(LOG10(ABS(NM(H2, H3)) + 1)) MOD 11: NA(H1) = 4
ON ABS(FIX((8))) MOD 4 GOSUB 9200, 9000, 9200
D4 = 0
DO WHILE D4 < 3 AND ERR + TOTAL
  IF INSTR(NM(H2, H3), T$, DATE$) THEN
    PRINT;
  ENDIF
  IF (ERR) OR Y THEN
    ON ABS(NOT 8 > B) MOD 4 GOSUB 9100, 9000, 9000
  ELSEIF (-X) - NM(ABS(B) MOD 4, H3) THEN
    IF N2 THEN ' block
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, S$; FIX(N2)
      PRINT #FNO, LONG$; B != NA(1)
      PRINT #FNO, ""; FREEFILE > ERR
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
    ELSEIF NM(ABS(ABS(NM(H2, H3))) MOD 4, H3) THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen3.txt"
      WRITE #FNO, 5, SA$(H4) + "&z"
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      KILL "gen3.txt"
    ELSEIF A MOD (ABS((-(C OR Y))) + 1) THEN
      ON ABS(F2(C, A)) MOD 4 GOSUB 9100, 9100, 9200
      X = NA(10)
    END IF
  END IF
  D4 = D4 + 1
LOOP
LONG$ = ENVIRON$("NOVIKGEN2")
ON ABS(RND(0) AND Y) MOD 4 GOSUB 9200, 9000, 9000
ON ABS(NM(H2, H3) < C) MOD 4 GOSUB 9200, 9200, 9100
SWAP SA$(6), T$: GOSUB 9100
IF NOT .2 + Y THEN SWAP S$, NAME$
PRINT "done"
END
9000 RANDOMIZE INSTR(NM(H2, H3), "%", "X3z")
  W5 = 0
  WHILE W5 < 1 AND 0.
    PRINT
    H1 = ABS(NM(H2, H3)) MOD 11: NA(H1) = STRING$(Y MOD 5, ABS(NA(6)) MOD 256) = LEFT$(ENVIRON$(NOT B), 9)
    W5 = W5 + 1
  WEND
  ON ABS(B) MOD 4 GOSUB 9200, 9100, 9200
  SWAP B$, NAME$
  RETURN
9100 WRITE NAME$ + NAME$
  IF A >= TOTAL THEN 10010
  10010 PRINT SGN(-TIMER); -NM(H2, H3);A$ + ("B,X:A2)5" + SA$(H4));
  10020 PRINT USING "Total ##.## kg"; B
  10030 PRINT SIN((NM(H2, H3)) ^ 1)
  RETURN
9200 H1 = ABS(SIND(A)) MOD 11: NA(H1) = SIN(.8 + N2 + N2 * 2)
  PRINT TAN(-NM(H2, H3)) MOD 997; .5: TOTAL = F1(RND(0) \ (ABS(NOT TOTAL) + 1), SGN(NA(2) ^ 3), ATN(VAL("B76*X:)Y"))) MOD 997
  W6 = 0
  WHILE W6 < 2 AND B
    PRINT NA(7), SA$(H4);
    IF B <= NM(H2, H3) THEN PRINT STRING$(2, "a");; VAL(STR$(TIMER)); STRING$(2, "b")
    IF ATN(VAL(SA$(5))) THEN RESTORE: READ C
    W6 = W6 + 1
  WEND
  RETURN
