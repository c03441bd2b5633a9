DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ERR = 0: KILL "nosuch4.txt": IF ERR >= 336 THEN H4 = ABS(Y + 1) MOD 7: SA$(H4) = SA$(H4)
SWAP C, B: ERR = 0: KILL "nosuch7.txt"
PRINT USING "##.##x=####. kg"; TOTAL; (NM(H2, H3)) - .3, "c_;" <> B$
RANDOMIZE (-.7) + X
PRINT
LONG$ = SPACE$(ABS(NM(H2, H3)) MOD 256)
ENVIRON "NOVIKGEN0=Y';C"
IF 53. ^ 1 THEN 10000
PRINT (-5) / (ABS(A) + 1);; "\?ac2-" + A$ + STRING$((-TOTAL) MOD 5, ABS(RND) MOD 256);; RND(0) AND A
IF RND(FREEFILE) THEN
  NA(6) = VAL(STR$(RND(TIMER)))
END IF
IF ATN(VAL(SA$(1))) THEN
  LONG$ = STRING$(255, "L"): IF C THEN Y = ABS(DOW(4, 6, ABS(TOTAL) MOD 500 + 1800)): WRITE NAME$
  D2 = 0
  DO UNTIL D2 >= 4 OR VAL(STR$(NM(H2, H3)))
    H4 = ABS(NA(8) \ (ABS(N2) + 1)) MOD 7: SA$(H4) = LEFT$("3.69/c" + T$, 16)
    D2 = D2 + 1
  LOOP
  RESTORE: READ X, C, B, A$: H2 = ABS(ABS(A) ^ .5) MOD 4: H3 = 4: NM(H2, H3) = (S$ >= SA$(1)) \ (ABS(A ^ 3 MOD 997) + 1)
ELSEIF NA(6) THEN
  PRINT USING "Total ###|###"; NOT ((-A) AND (NA(6))): H1 = ABS(RND(B)) MOD 11: NA(H1) = -ABS(TIME$ = "&7&") ^ .5: RESTORE: READ NAME$, Y: IF (TOTAL + 0.28) THEN NA(8) = TAND((NA(9) > RND) MOD 90): RESTORE: READ X, X: B = 1 - COS(NM(H2, H3))
  D3 = 0
  DO WHILE D3 < 4 AND SQR(ABS((N2)))
    IF TOTAL THEN H4 = ABS(SGN(VAL(T$))) MOD 7: SA$(H4) = LEFT$(S$ + SA$(2) + STRING$(ABS(X) MOD 7, B$), 21)
    FNO = FREEFILE
    OPEN "w", #FNO, "gen1.txt"
    WRITE #FNO, Y AND NA(9), ""
    WRITE #FNO, -7 ^ 2, SA$(H4)
    CLOSE #FNO
    OPEN "I", #FNO, "gen1.txt"
    WHILE NOT EOF(FNO)
      LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
    WEND
    CLOSE FNO
    ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    IF VAL(STR$(RND)) THEN H1 = ABS(SIN(B)) MOD 11: NA(H1) = ATN(-(N2 + NA(ABS(NA(8)) MOD 11)))
    D3 = D3 + 1
  LOOP
ELSEIF (LEN(UCASE$(B$))) THEN
ENDIF
10000 IF RND(B) THEN C = ATN(.9 - ((TOTAL) - X))
SWAP NA(H1), A
PRINT USING "Total ####.x=!"; TOTAL * (-X), HEX$(NA(6) MOD 100000)
FOR I4 = 4 TO 1 STEP -2
  FOR J5 = 1 TO 1
    NAME$ = LEFT$(LEFT$(ENVIRON$("HOME"), 12) + RIGHT$(S$, A), 28)
    C = NOT TOTAL * A
NEXT J5, I4
Y = TOTAL
10010
PRINT "done"
END
