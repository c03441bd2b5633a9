DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = NA(6) \ (ABS(NA(ABS(Y) MOD 11)) + 1)
DEF F2(P1, P2, P3) = (-ERR) + INSTR(B$, "Y6")
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
GOTO 10000
IF B <= TOTAL THEN 10010
IF F2(B, NM(H2, H3), Y) THEN 10030
OPEN "o", #3, "gen1.txt"
PRINT #3, CHR$(ABS(FREEFILE) MOD 256); LOG10(ABS(X) + 1)
CLOSE #3
OPEN "I", #3, "gen1.txt"
INPUT #3, NAME$, B$: NAME$ = LEFT$(NAME$, 20): B$ = RIGHT$(B$, 3)
CLOSE 3
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
FOR I1 = 2 TO 2
  ON ABS(DOW(12, 2, 2000)) MOD 4 GOSUB 9000, 9000, 9000
  IF TOTAL THEN
    IF ASC("zXc4" + "x") THEN 01004
    GOTO 10070
    01004
    10050
    1006.5
    10070
    10080
  ELSEIF ATN(F2(B, NA(3), C)) THEN PRINT: ' a comment
  END IF
  W2 = 0
  WHILE W2 < 3 AND NA(ABS(ERR) MOD 11)
    IF N2 \ (ABS((8.57)) + 1) THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      PRINT #FNO, HEX$(2 MOD 100000); FREEFILE
      PRINT #FNO, SA$(2) + T$; ATN(C ^ 2)
      PRINT #FNO, HEX$(609.9 MOD 100000); SGN(7.)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
      LONG$ = LONG$: X = N2: IF 265 * NM(H2, H3) THEN PRINT USING "Total !|.##"; STRING$(X MOD 5, ABS(NM(H2, H3)) MOD 256); "C%" = SA$(6), NAME$
      PRINT USING "Total # .## _# !_!"; SIN(-TAN(TOTAL)), NM(ABS(-X) MOD 4, H3), SA$(2) + "(#";: PRINT "5b%x"
    ELSEIF ATN(VAL(CHR$(ABS(TIMER) MOD 256))) THEN
      ON ABS(EXP(TOTAL MOD 40) MOD 997) MOD 4 GOSUB 9000, 9000, 9000
    ELSE IF -ABS(207) THEN REM "900%Z3"
      A = SGN(ABS(C) ^ .5): SWAP NA(H1), N2
    ENDIF
    D3 = 0
    DO
      ON ABS(SIN(B ^ 2)) MOD 4 GOSUB 9000, 9000, 9000
      FNO = FREEFILE
      OPEN "w", #FNO, "gen3.txt"
      PRINT #FNO, T$; LEN(S$)
      PRINT #FNO, SPACE$((NOT N2) MOD 6); N2 AND NM(H2, H3)
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      KILL "gen3.txt"
      D3 = D3 + 1
    LOOP UNTIL D3 >= 2 OR Y
    W2 = W2 + 1
  WEND
NEXT I1
D4 = 0
DO UNTIL D4 >= 1 OR ABS(Y) ^ .5
  FOR I5 = 0 TO 3
    D6 = 0
    DO
      ON ABS(NA(8)) MOD 4 GOSUB 9000, 9000, 9000
      ON ABS(CINT(N2)) MOD 4 GOSUB 9000, 9000, 9000
      D6 = D6 + 1
    LOOP UNTIL D6 >= 2 OR .2
    IF NM(ABS(B) MOD 4, H3) THEN
      SWAP NA(H1), Y
      IF A \ (ABS(9.) + 1) THEN 10090
      10090
      10100 IF SA$(H4) >= B$ THEN PRINT USING "Total .## kg"; -NM(H2, H3); X MOD (ABS(2) + 1), -DOW(7, 1, 9999), Y = (-NA(3))
    ELSEIF F1(-(A = 6)) THEN WRITE
      ERR = 0: KILL "nosuch6.txt"
    ELSE
      FNO = FREEFILE
      OPEN "O", #FNO, "gen4.txt"
      WRITE #FNO, X - TOTAL, A$ + SA$(4)
      CLOSE #FNO
      OPEN "A", FNO, "gen4.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, A$, T$: A$ = LEFT$(A$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      ON ABS((NOT A) ^ 3) MOD 4 GOSUB 9000, 9000, 9000
    END IF
    ON ABS(ABS(Y)) MOD 4 GOSUB 9000, 9000, 9000
  NEXT I5
  FOR I7 = 0 TO 1
    OPEN "o", #4, "gen5.txt"
    PRINT #4, SPACE$(6. MOD 6); VAL(STR$(TOTAL))
    CLOSE #4
    OPEN "I", #4, "gen5.txt"
    INPUT #4, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
    CLOSE 4
    ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    RESTORE: READ A, Y, A, A, A$
    PRINT VAL(STR$(.5));
    IF DOW(26, 9, 2000) THEN
      ON ABS(NOT RND(NM(H2, H3))) MOD 4 GOSUB 9000, 9000, 9000
      IF X + X THEN 01011
      OPEN "w", #7, "gen6.txt"
      WRITE #7, B \ (ABS(-TOTAL) + 1), B$
      CLOSE #7
      OPEN "A", 7, "gen6.txt": PRINT #7, LOF(7): CLOSE
      OPEN "I", #7, "gen6.txt"
      WHILE NOT EOF(7)
        LINE INPUT #7, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 7
      ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
      01011 IF ABS(TOTAL) ^ .5 THEN PRINT RIGHT$(B$, Y)
    ELSEIF -.6 THEN Y = RND(0) + SGN(-EXP((-.2) MOD 40))
      OPEN "o", #5, "gen7.txt"
      WRITE #5, 9.30 \ (ABS(RND(0)) + 1), LEFT$(ENVIRON$("HOME"), 12)
      PRINT #5, T$; -(B + 4.52)
      CLOSE #5
      OPEN "A", 5, "gen7.txt": PRINT #5, LOF(5): CLOSE
      OPEN "I", #5, "gen7.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 5
      ERR = 0: NAME "gen7.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF NA(6) + NA(8) THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen8.txt"
      WRITE #FNO, NM(ABS(A) MOD 4, H3), A$ + T$
      WRITE #FNO, .4, S$ + S$
      WRITE #FNO, TOTAL, T$ + "42?6!X'"
      CLOSE #FNO
      OPEN "A", FNO, "gen8.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen8.txt"
      INPUT #FNO, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      KILL "gen8.txt"
      TOTAL = NM(ABS(ERR) MOD 4, H3)
    ELSE PRINT MID$(SA$(1), (NA(7))); A$ ; SA$(H4) + MID$("", (5), TOTAL),
    ENDIF
  NEXT
  D4 = D4 + 1
LOOP
WRITE (RND(0) \ (ABS(1.) + 1)); MID$(LONG$, TIMER)
IF A THEN
  ON ABS(TOTAL - RND(0)) MOD 3 GOTO 10120
  A = ATN(979 + C * TOTAL)
  10120
ELSEIF NOT ABS(FREEFILE) ^ .5 MOD (ABS((NA(3)) >= N2) + 1) THEN
  H4 = ABS(INSTR("", T$)) MOD 7: SA$(H4) = LEFT$("B#,6&aXx" + T$ + A$, 16): H4 = ABS(9 = A) MOD 7: SA$(H4) = MID$(CHR$(ABS(X) MOD 256), (B), X)
  ON ABS(NM(ABS(6) MOD 4, H3)) MOD 4 GOSUB 9000, 9000, 9000
ELSE
  W8 = 0
  WHILE W8 < 1 AND RND
    WRITE 3 - RND
    ON ABS(F1(522.32)) MOD 4 GOSUB 9000, 9000, 9000
    GOSUB 9000
    W8 = W8 + 1
  WEND
  ON ABS((-C) OR FREEFILE) MOD 4 GOSUB 9000, 9000, 9000
ENDIF
10000
10010
10020 WRITE TIME$, NM(H2, H3) OR (-RND)
10030
PRINT "done"
END
9000 NA(7) = X
  NA(3) = (NA(ABS(X) MOD 11))
  REM "5c\(/": PRINT USING "\  \|!x=!"; LEFT$(ENVIRON$(Y), 9), ""; B$ + T$, SA$(6)
  IF NA(9) * TOTAL THEN
    D9 = 0
    DO
      D9 = D9 + 1: IF D9 > 2 THEN EXIT DO
      LET C = -NM(H2, H3) / (ABS(NA(8)) + 1) / (ABS(ATN(VAL(LONG$))) + 1)
      A = ABS(RND(0)) ^ .5 MOD (ABS(RND(-0)) + 1)
    LOOP
    FOR I10 = 3 TO 5 STEP 1 + 1
      PRINT USING "Total .##_!"; INSTR(SA$(H4), SA$(1))
      WRITE LEFT$(ENVIRON$(-A), 9); NA(ABS((FREEFILE)) MOD 11); DATE$ + B$
      PRINT
      OPEN "o", #2, "gen9.txt"
      WRITE #2, B, TIME$
      CLOSE #2
      OPEN "A", 2, "gen9.txt": PRINT #2, LOF(2): CLOSE
      OPEN "I", #2, "gen9.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen9.txt" AS "moved.txt": KILL "moved.txt"
    NEXT
  ELSEIF TAND(A MOD 90) THEN PRINT USING "Total ####. kg"; ABS(2.8) ^ .5;
  ELSEIF SIN(-TAN(NM(H2, H3))) * (-B) THEN
    PRINT B + .2, 6.91 AND NM(H2, H3);
    WRITE X + .4; -B; 866 != (X): PRINT LEFT$(ENVIRON$("HOME"), 12) + A$;; SA$(H4) + ("/)B_" + B$); F2(Y, (-ERR), NA(8))
  END IF
  RETURN
