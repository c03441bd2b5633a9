DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = (5 + (ABS(P2))) MOD 997
DEF F2(P1, P2) = B
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT USING "Total & # kg"; A$, N2 <> RND(0);
IF SGN(VAL(LONG$)) THEN
  D1 = 0
  DO WHILE D1 < 1 AND TOTAL = TIMER
    D2 = 0
    DO WHILE D2 < 1 AND Y + (-RND)
      FNO = FREEFILE
      OPEN "O", #FNO, "gen1.txt"
      PRINT #FNO, T$ + B$; -SGN(VAL(T$))
      PRINT #FNO, "," + B$; X + RND(0)
      WRITE #FNO, RND(0) / (ABS(Y) + 1), STRING$(Y MOD 5, ABS(3) MOD 256)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      D2 = D2 + 1
    LOOP
    IF 7 + X THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      WRITE #FNO, 3. <= ERR, STRING$(ABS(N2) MOD 7, SA$(H4))
      WRITE #FNO, SGN(X), "" + NAME$
      PRINT #FNO, "?6y"; ABS(9) ^ .5
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
      LET A$ = "ca)'" + LEFT$(ENVIRON$(C), 9)
    ELSEIF SGN(VAL(SPACE$(NA(7) MOD 6))) THEN
      OPEN "w", #5, "gen3.txt"
      PRINT #5, "!/.#A,"; (N2)
      CLOSE #5
      OPEN "I", #5, "gen3.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 5
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "w", #FNO, "gen4.txt"
      WRITE #FNO, B OR NA(1), NAME$ + B$
      WRITE #FNO, 370.10, MID$("14", -TIMER, Y)
      WRITE #FNO, X AND C, NAME$ + DATE$
      CLOSE #FNO
      OPEN "A", FNO, "gen4.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, B$, A$: B$ = LEFT$(B$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
    ELSE
      FNO = FREEFILE
      OPEN "O", #FNO, "gen5.txt"
      PRINT #FNO, T$; -C
      CLOSE #FNO
      OPEN "I", #FNO, "gen5.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    END IF
    H4 = ABS((NOT B) / (ABS(Y) + 1)) MOD 7: SA$(H4) = RIGHT$("#2", C)
    D1 = D1 + 1
  LOOP
  ON ABS(ABS(89) ^ .5) MOD 4 GOSUB 9200, 9000, 9200
END IF
ON ABS((TOTAL * C)) MOD 4 GOSUB 9200, 9000, 9200
H2 = ABS(RND(0) > RND) MOD 4: H3 = 0: NM(H2, H3) = (-INSTR(B$, "Y\1-\Z%'") ^ 2) MOD 997
ON ABS((0. + N2)) MOD 4 GOSUB 9100, 9100, 9100
FOR I3 = 0 TO 3 STEP 2
  H1 = ABS(NA(2)) MOD 11: NA(H1) = NOT SQR(ABS(A)) >= (NA(1) AND ERR)
NEXT I3
ERR = 0: KILL "nosuch8.txt"
A = VAL(STR$(N2))
H4 = ABS(EXP(7. MOD 40) MOD 997) MOD 7: SA$(H4) = SA$(0)
IF NOT LEN(SA$(2)) THEN
  IF -4. THEN
    IF 2 / (ABS(B) + 1) THEN 10000
    10000
  ENDIF
  FOR I4 = 3 TO 3
    FOR J5 = 1 TO 2
      FNO = FREEFILE
      OPEN "w", #FNO, "gen6.txt"
      WRITE #FNO, C, "" + A$
      CLOSE #FNO
      OPEN "I", #FNO, "gen6.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "O", #FNO, "gen7.txt"
      WRITE #FNO, F2(785, (TOTAL)), SA$(0)
      CLOSE #FNO
      OPEN "A", FNO, "gen7.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen7.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen7.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "O", #FNO, "gen8.txt"
      PRINT #FNO, SA$(1); Y
      PRINT #FNO, LEFT$(SA$(H4), NOT 7); SGN(EXP(4. MOD 40))
      CLOSE #FNO
      OPEN "I", #FNO, "gen8.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen8.txt"
  NEXT J5, I4
  B = SIN(((-LEN(SA$(H4))) ^ 1))
ELSE IF .7 ^ 1 THEN PRINT USING "Total \\"; SPACE$(A MOD 6)
END IF
WRITE SIND(6); (-A) + .3
RESTORE: READ N2, S$, S$, X, X, C
GOTO 10010
ON ABS(X \ (ABS(NA(4)) + 1)) MOD 4 GOSUB 9100, 9100, 9100
10010 LONG$ = STRING$(255, "L")
PRINT "done"
END
9000 H4 = ABS(X) MOD 7: SA$(H4) = LEFT$(S$ + STRING$(A MOD 5, ABS(Y) MOD 256), 17)
  PRINT: ' a comment: IF TAND(1.50 MOD 90) THEN PRINT "-#Aa8"; (DOW(6, 3, 1)),: IF SIN(TAN(691.)) THEN SWAP S$, NAME$: GOSUB 9200
  PRINT USING "Total # _# \  \"; (NOT NM(H2, H3)) <= TOTAL, CHR$(ABS(N2) MOD 256), ATN(VAL(T$)), SA$(H4)
  RETURN
9100 H4 = ABS(ABS(N2)) MOD 7: SA$(H4) = LEFT$(T$ + SA$(H4) + RIGHT$("x", RND), 30)
  FOR I6 = 4 TO 3 STEP -1
    RESTORE: READ N2
    ON ABS(FREEFILE - B) MOD 4 GOSUB 9200, 9200, 9200
    IF (-NA(3)) MOD (ABS(C) + 1) THEN
      GOTO 10020
      FNO = FREEFILE
      OPEN "w", #FNO, "gen9.txt"
      PRINT #FNO, STRING$(ABS(N2) MOD 7, SA$(H4)); Y
      WRITE #FNO, ABS(B) ^ .5, "/;y'" + ""
      CLOSE #FNO
      OPEN "A", FNO, "gen9.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen9.txt"
      INPUT #FNO, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen9.txt"
      IF (.7) MOD (ABS(C) + 1) THEN B = C
      10020 H1 = ABS(C <> N2) MOD 11: NA(H1) = .8
      10030
      01004
    ELSEIF -Y THEN INPUT "Value"; B, S$
    END IF
    ON ABS("'" <> NAME$) MOD 4 GOSUB 9200, 9200, 9200
  NEXT
  RETURN
9200 IF TOTAL THEN A$ = STR$(C)
  SWAP TOTAL, N2
  FOR I7 = 1 TO 2
    X = TOTAL
    D8 = 0
    DO
      D8 = D8 + 1: IF D8 > 4 THEN EXIT DO
      RESTORE: READ NAME$, TOTAL: LONG$ = SPACE$(ABS("?# xb!A" < LEFT$(LONG$, 98)) MOD 256)
      X = SGN(850 + NA(0) - TAN(B) MOD 997)
      PRINT LONG$;(-X) * (Y);
    LOOP
  NEXT I7
  RETURN
