DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = B
DEF F2(P1, P2, P3) = NM(H2, H3)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT (-N2) < C
PRINT A$;; SA$(H4)
TOTAL = 7.1 - 634 = ("" <> "8(b&")
IF -B THEN RANDOMIZE -F1(N2, RND(0), NM(H2, H3))
D1 = 0
DO
  D1 = D1 + 1: IF D1 > 2 THEN EXIT DO
  ON ABS(SIN(X)) MOD 4 GOSUB 9100, 9100, 9100
LOOP
PRINT USING "Total ##.##_!"; SIND(X), A
RESTORE: READ Y, B$
IF FREEFILE THEN
  D2 = 0
  DO
    IF TOTAL + 483 THEN 10000
    NA(0) = NOT C: LONG$ = STRING$(255, "L")
    10000 PRINT USING "# ###x=.##_!"; C; (TOTAL != ERR)
    D2 = D2 + 1
  LOOP UNTIL D2 >= 3 OR SA$(6) < "Zc;/"
END IF
ON ABS(NOT (-(")(8C" < NAME$))) MOD 4 GOSUB 9100, 9000, 9000
H2 = ABS(7.51 < (.8)) MOD 4: H3 = 3: NM(H2, H3) = SQR(ABS(NM(ABS((TOTAL)) MOD 4, H3)))
ON ABS(NM(H2, H3)) MOD 4 GOSUB 9100, 9100, 9100
ON ABS(.4 MOD (ABS(NA(3)) + 1)) MOD 4 GOSUB 9100, 9100, 9000
ON ABS(ABS(0)) MOD 4 GOSUB 9100, 9000, 9100
NA(2) = N2 ^ 1 MOD 997
PRINT "done"
END
9000 WRITE RIGHT$("", N2), "(" + A$
  W3 = 0
  WHILE W3 < 3 AND NA(4) - (NOT C)
    LET A$ = MID$(",?Y\4A9" + "", X): H4 = ABS(NM(H2, H3)) MOD 7: SA$(H4) = LEFT$(SPACE$(A MOD 6) + NAME$, 30)
    IF TOTAL THEN WRITE 441. * 2: H4 = ABS(N2 + NA(10)) MOD 7: SA$(H4) = LEFT$(MID$(DATE$, -NM(H2, H3), B) + UCASE$(SA$(0)), 7)
    W4 = 0
    WHILE W4 < 4
      ON ABS(-SIND(9.)) MOD 4 GOSUB 9100, 9100, 9100
      W4 = W4 + 1
    WEND
    W3 = W3 + 1
  WEND
  W5 = 0
  WHILE W5 < 3 AND B \ (ABS(NM(H2, H3)) + 1)
    IF LOG(ABS(NA(4)) + 1) THEN ' block
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      PRINT #FNO, SA$(H4); (-NM(H2, H3)) \ (ABS(TOTAL) + 1)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen1.txt"
      OPEN "O", #9, "gen2.txt"
      PRINT #9, SA$(3) + "Ab5x)0Z"; .5 - RND(0)
      PRINT #9, "x+" + SA$(2); DOW(27, 8, 2000)
      CLOSE #9
      OPEN "I", #9, "gen2.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 9
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      PRINT
    ELSEIF SIN(EXP(NM(H2, H3) MOD 40)) AND (NOT 2) / (ABS(TOTAL) + 1) THEN SWAP S$, A$
    ELSE
      GOTO 10010
      ON ABS(ABS(5.76) ^ .5) MOD 4 GOSUB 9100, 9100, 9100
      10010 B = (-TAN(-(N2 = X))) MOD 997
      10020 IF (RND(2.68)) THEN B = X \ (ABS(NA(0) AND B) + 1)
    ENDIF
    W5 = W5 + 1
  WEND
  PRINT S$
  RETURN
9100 H2 = ABS(3) MOD 4: H3 = 2: NM(H2, H3) = ABS(NOT ABS((A))) ^ .5
  RETURN
