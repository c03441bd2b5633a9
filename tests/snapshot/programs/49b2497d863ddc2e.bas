DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = ((-RND(0)) + (NOT 743)) - FIX(RND(0))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
W1 = 0
WHILE W1 < 4 AND NM(H2, H3)
  IF SA$(0) <> TIME$ THEN
    D2 = 0
    DO UNTIL D2 >= 3 OR RND(0) * FREEFILE
      PRINT NA(ABS(N2) MOD 11): H4 = ABS(X * (-A)) MOD 7: SA$(H4) = LEFT$(ENVIRON$(TOTAL), 9)
      IF NA(5) THEN LONG$ = ENVIRON$("NOVIKGEN1"): NAME$ = LEFT$(SA$(6) + SA$(H4) + S$, 8)
      D2 = D2 + 1
    LOOP
  ELSEIF SIN(EXP((A > (-.7)) MOD 40)) THEN
    PRINT -TOTAL ; 119. / (ABS(N2) + 1), STRING$(B MOD 5, ABS(RND) MOD 256): PRINT SPACE$(B MOD 6) + (SA$(H4) + DATE$),
    ON ABS(FIX(Y)) MOD 4 GOSUB 9000, 9000, 9000
  ELSEIF (ABS(NA(6)) ^ .5) THEN
    W3 = 0
    WHILE W3 < 3 AND ABS(6) ^ .5
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      WRITE #FNO, X <> 606, A$ + TIME$
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, T$, A$: T$ = LEFT$(T$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      KILL "gen1.txt"
      W3 = W3 + 1
    WEND
    GOTO 10000
    10000 RESTORE: FOR R4 = 0 TO 5: READ NA(R4): NEXT R4
    10010 LET A = NM(H2, H3)
    10020 SWAP TOTAL, X
  END IF
  W1 = W1 + 1
WEND
ON ABS(B$ < S$) MOD 4 GOSUB 9000, 9000, 9000
IF 124 = (-C) THEN
  B = SGN(F1(TOTAL, RND, NA(7)) + (NOT TIMER MOD (ABS(FREEFILE) + 1)))
ELSEIF TOTAL / (ABS(.3) + 1) + INSTR(SA$(H4), LONG$) THEN PRINT USING "Total .##_!"; LOG(ABS(N2) + 1), (RND(0)); C / (ABS(C) + 1);
  NA(3) = SGN(Y - B)
ELSE
END IF
FOR I5 = 4 TO 1 STEP (-1.5)
  PRINT USING "Total &_!"; UCASE$(T$), "Z2z(4" + T$, OCT$(C MOD 100000);
  IF N2 THEN
    IF .2 - A THEN B = NOT (NOT B ^ 3) MOD (ABS((ABS(A))) + 1)
  ELSE
  END IF
  IF NM(H2, H3) THEN
    FOR I6 = 4 TO 2 STEP -.5
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      WRITE #FNO, SGN(B), SA$(H4)
      PRINT #FNO, LEFT$(SA$(6), 410.); ATN(TOTAL ^ 3)
      WRITE #FNO, 3.1 <> 5, "a5'43'#" + T$
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
      IF ERR THEN 10030
      WRITE
      PRINT
      10030
      NA(I6) = I6
    NEXT
    GOSUB 9000
  ELSEIF 2. THEN
    IF NA(6) + NA(8) THEN ' block
      FNO = FREEFILE
      OPEN "O", #FNO, "gen3.txt"
      PRINT #FNO, LONG$ + ""; INSTR(RND, T$, ";0'Y*5%0")
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, S$, NAME$: S$ = LEFT$(S$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      KILL "gen3.txt"
      GOTO 01004
      01004
      10050
    ELSEIF SGN((NOT N2) != B) THEN H2 = ABS(C + NA(2)) MOD 4: H3 = 2: NM(H2, H3) = (-TAN(-F1(Y, NOT NA(1), X))) MOD 997
    ELSEIF ASC(STR$((ASC(STR$(A))))) THEN
      ON ABS(SQR(ABS(NM(H2, H3)))) MOD 4 GOSUB 9000, 9000, 9000
      LONG$ = SPACE$(ABS(NA(3)) MOD 256)
    ELSE
    END IF
    ON ABS(-C) MOD 4 GOSUB 9000, 9000, 9000
  ELSE
    IF TAND(3. MOD 90) THEN
      PRINT;
      FNO = FREEFILE
      OPEN "O", #FNO, "gen4.txt"
      WRITE #FNO, SA$(H4) <> LEFT$(LONG$, 13), RIGHT$(SA$(H4), NM(H2, H3))
      PRINT #FNO, NAME$ + SA$(H4); A + (-NA(1))
      WRITE #FNO, 968. / (ABS(N2) + 1), NAME$ + NAME$
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      PRINT
    END IF
  END IF
  ON ABS(TIMER OR (NOT 144)) MOD 4 GOSUB 9000, 9000, 9000
NEXT I5
B = SGN(4. - ABS(X))
GOSUB 9000
H1 = ABS(F1(RND, NM(H2, H3), NM(H2, H3))) MOD 11: NA(H1) = .8
A = NA(4): IF NM(H2, H3) THEN A = 6.55555555
FOR I7 = 2 TO 5
  IF RND(NM(H2, H3)) THEN
    GOSUB 9000
    IF INSTR(FREEFILE, NAME$, "\+") THEN
      ON ABS(B) MOD 4 GOSUB 9000, 9000, 9000
    END IF
    FOR I8 = 0 TO 2
      H1 = ABS(LEFT$(LONG$, 98) >= SA$(H4)) MOD 11: NA(H1) = SIN(471. - NM(H2, H3))
      B = C
      ON ABS(SQR(ABS(TOTAL))) MOD 4 GOSUB 9000, 9000, 9000
    NEXT
  ENDIF
  GOSUB 9000
  ON ABS(TOTAL + ERR) MOD 4 GOSUB 9000, 9000, 9000
NEXT I7
PRINT: B$ = MID$(A$, NOT NA(3), NA(3)): PRINT NA(4) ; TIME$ ; "-,CY\z-" + SA$(2) + ("Z" + "aA"): IF (A / (ABS(Y) + 1)) THEN RESTORE: READ C, NAME$, N2, X
ON ABS(NM(ABS(X) MOD 4, H3)) MOD 4 GOSUB 9000, 9000, 9000
H2 = ABS(NOT Y) MOD 4: H3 = 0: NM(H2, H3) = (-464. MOD (ABS(A) + 1))
ON ABS(NA(1) + 2.) MOD 4 GOSUB 9000, 9000, 9000
NA(9) = ABS((NOT (-.3))) ^ .5 + (RND - 4)
PRINT "done"
END
9000 PRINT USING "# _# &x=### kg"; F1(B, TIMER, N2);
  FOR I9 = 3 TO 6 STEP 2
    FOR I10 = 0 TO 0
      REM "&-\C"
      PRINT MID$("?*a_5z.", 1, ERR) + S$; SPACE$(Y MOD 6); SA$(H4) + SA$(0) + CHR$(ABS(RND) MOD 256)
      NA(I10) = I10
    NEXT
    W11 = 0
    WHILE W11 < 4
      B = ABS(RND(TOTAL)) ^ .5: SWAP NA(H1), A: X = NOT FIX(NA(ABS(NM(H2, H3)) MOD 11))
      GOTO 1006.5
      PRINT USING "&"; STRING$(2, "a"); STRING$(2, "z"), STRING$(47. MOD 5, ABS(A) MOD 256), T$ + SA$(H4): B = ATN((F1(NA(9), ABS(B), LEN(T$))))
      1006.5
      10070 S$ = MID$(B$, -.8, -.3)
      10080
      W11 = W11 + 1
    WEND
  NEXT
  RETURN
