DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = Y
DEF F2(P1) = NA(5)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
RESTORE: READ NAME$, A
RANDOMIZE NM(H2, H3)
PRINT USING "####."; TAND((-NM(H2, H3)) MOD 90); ABS(NM(H2, H3)) ^ .5; X \ (ABS(NA(1)) + 1): H4 = ABS((.5) / (ABS(TOTAL) + 1)) MOD 7: SA$(H4) = SA$(H4)
LET NAME$ = ""
PRINT NOT (-(C - B));OCT$(NA(8) MOD 100000)
IF NM(H2, H3) / (ABS(X) + 1) THEN
  WRITE -1 \ (ABS(X) + 1); (NA(4))
  ON ABS(Y - C) MOD 4 GOSUB 9000, 9000, 9000
ELSEIF EXP(A MOD 40) MOD 997 / (ABS(F1(A, (TIMER), (C))) + 1) THEN H2 = ABS(-RND(0)) MOD 4: H3 = 1: NM(H2, H3) = LOG(ABS(SGN(X)) + 1)
  ON ABS(LOG10(ABS(NA(3)) + 1)) MOD 4 GOSUB 9000, 9000, 9000
  D1 = 0
  DO
    ON ABS((Y MOD (ABS(NA(8)) + 1))) MOD 4 GOSUB 9000, 9000, 9000
    LET X = 0.94 - (A OR NM(H2, H3))
    D2 = 0
    DO
      D2 = D2 + 1: IF D2 > 1 THEN EXIT DO
      OPEN "o", #3, "gen1.txt"
      WRITE #3, NA(4) MOD (ABS(A) + 1), NAME$ + ";\x%A*&'"
      WRITE #3, ATN(TOTAL), MID$(SA$(H4), A)
      PRINT #3, LEFT$(ENVIRON$(Y), 9); TAND(TIMER MOD 90)
      CLOSE #3
      OPEN "A", 3, "gen1.txt": PRINT #3, LOF(3): CLOSE
      OPEN "I", #3, "gen1.txt"
      WHILE NOT EOF(3)
        LINE INPUT #3, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 3
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      NAME$ = SA$(H4)
    LOOP
    D1 = D1 + 1
  LOOP UNTIL D1 >= 3 OR C
ELSEIF (NOT C) ^ 3 MOD (ABS(INSTR(NAME$, "!%,cxC:")) + 1) THEN
  C = ATN(INSTR(C, "", A$) + A)
  IF (NOT NA(3) + C) THEN
    IF 8 THEN 10000
    PRINT: H4 = ABS(ABS(173) ^ .5) MOD 7: SA$(H4) = LEFT$(LEFT$(A$, N2) + LEFT$(ENVIRON$(.1), 9), 17)
    ON ABS(-(X < NA(2))) MOD 4 GOSUB 9000, 9000, 9000
    10000
    10010
  ELSEIF ATN(97 + F1(.1, -TIMER, X)) THEN
    REM "3,;z6/"
  ELSEIF -(ATN(EXP(N2 MOD 40)) != SGN(NA(1))) THEN NA(1) = ATN(ABS((-N2) / (ABS(N2) + 1)) ^ .5)
    PRINT USING "Total #x=####."; 10, INSTR(SA$(2), "6"); N2, X;
  END IF
END IF
NA(10) = (A OR (-B)) / (ABS(RND(0)) + 1)
WRITE NA(5) + C, A > NM(H2, H3); -F2(NA(9)): H1 = ABS(F1(.1, A, 6)) MOD 11: NA(H1) = SIN(ABS(NA(2)) ^ .5 * ((C) AND B))
PRINT STRING$(ABS((-X)) MOD 7, NAME$) + (S$ + NAME$); -(9 - (-NA(5)))
PRINT "done"
END
9000 IF (SGN(VAL(B$))) THEN PRINT USING "Total ! _# \\|&_!"; "" + SA$(H4); MID$(SA$(H4), RND(0), (Y)), SA$(0), "90\/ ( " + SA$(6)
  IF TAN(X) MOD 997 THEN 10020
  PRINT A$ + "8+Yc6b)": PRINT: PRINT
  W3 = 0
  WHILE W3 < 1 AND SQR(ABS(8.))
    FOR I4 = 1 TO 2 STEP 1
      FOR J5 = 1 TO 2
        PRINT SGN(-TAN(NM(H2, H3)))
    NEXT J5, I4
    IF F2(NOT (-C)) THEN
      H4 = ABS(TOTAL MOD (ABS(NA(1)) + 1)) MOD 7: SA$(H4) = RIGHT$("96?", -A)
    ELSEIF TAN(C) MOD 997 THEN
      RESTORE: READ Y, A, X
    ELSEIF .3 \ (ABS(Y) + 1) + LOG(ABS(NA(1)) + 1) THEN IF INSTR(A$, NAME$) THEN ERR = 0: KILL "nosuch0.txt"
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      WRITE #FNO, LOG10(ABS(C) + 1), "Z\+C" + SA$(H4)
      WRITE #FNO, SGN(X), SA$(4)
      PRINT #FNO, LEFT$(ENVIRON$("HOME"), 12); NA(ABS(N2) MOD 11)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, A$, NAME$: A$ = LEFT$(A$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      KILL "gen2.txt"
    END IF
    N2 = NM(H2, H3) = A - TOTAL
    W3 = W3 + 1
  WEND
  10020
  10030 WRITE MID$("&6:0", TOTAL, .5)
  RETURN
