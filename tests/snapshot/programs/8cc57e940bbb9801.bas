DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = ((.2 AND X) ^ 3)
DEF F2(P1, P2, P3) = NM(H2, H3)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS((NOT B) - NM(H2, H3)) MOD 4 GOSUB 9000, 9000, 9000
IF ATN(N2) THEN
  ON ABS(X) MOD 4 GOSUB 9100, 9100, 9100
ELSEIF ABS(ERR) ^ .5 THEN
ENDIF
X = X: PRINT DOW(23, 7, 1);; DATE$ ; ABS(A)
PRINT STRING$(ABS(FREEFILE) MOD 7, SA$(4));SA$(1): PRINT
H1 = ABS(F1(N2, NA(8))) MOD 11: NA(H1) = SGN(Y + (-NM(H2, H3)) * X)
PRINT NM(H2, H3) ^ 3 MOD 997;SA$(H4): RESTORE: READ TOTAL, TOTAL, A, X, A, S$: PRINT SGN(TAN(C));; 9 OR (6.);; TAND(A MOD 90): RESTORE: READ C, B
W1 = 0
WHILE W1 < 1 AND LOG10(ABS(Y) + 1)
  H2 = ABS(SGN(N2)) MOD 4: H3 = 0: NM(H2, H3) = ATN(VAL(STR$(334.)))
  IF ABS(B) THEN
    W2 = 0
    WHILE W2 < 4
      OPEN "O", #2, "gen1.txt"
      PRINT #2, STRING$(ABS(620.54) MOD 7, "a-#cAZ"); N2
      WRITE #2, (NA(0) >= N2), "" + S$
      WRITE #2, SGN(1), SA$(0) + SA$(H4)
      CLOSE #2
      OPEN "I", #2, "gen1.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      WRITE X, ".)1(89z"
      W2 = W2 + 1
    WEND
    RESTORE: READ TOTAL, Y, N2, Y, T$
  ELSE
    ON ABS(NA(ABS(TOTAL) MOD 11)) MOD 4 GOSUB 9100, 9000, 9000
  END IF
  W1 = W1 + 1
WEND
FOR I3 = 6 TO 3 STEP -.5
  FOR J4 = 1 TO 2
    PRINT STR$(3.14), TAND(TOTAL MOD 90)
    N2 = LEN(SA$(H4))
NEXT J4, I3
ON ABS(TOTAL) MOD 4 GOSUB 9100, 9000, 9000
H1 = ABS(N2 - A) MOD 11: NA(H1) = VAL(STR$(.2))
IF N2 \ (ABS(611.54) + 1) THEN ' block
  PRINT LEFT$(SA$(H4), N2) + (NAME$ + SA$(3));RTRIM$(TIME$);
  ON ABS(F1(NOT X, (A))) MOD 4 GOSUB 9000, 9100, 9000
  X = C: PRINT USING "! _# ####. _# & kg"; STR$(NOT TOTAL); NOT SGN(VAL(T$)), TRIM$(SA$(H4))
ELSEIF RND THEN
  IF .7 + (.2) THEN C = RND >= A
ELSEIF COS(C) THEN ERR = 0: KILL "nosuch8.txt"
  IF X THEN ' block
    PRINT: ' a comment
    D5 = 0
    DO
      ON ABS(TIMER) MOD 4 GOTO 10000, 10010
      H1 = ABS(A != C) MOD 11: NA(H1) = INSTR(SA$(H4), T$)
      ON ABS(-(TOTAL - NM(H2, H3))) MOD 4 GOSUB 9000, 9000, 9000
      10000 INPUT "Value"; B, A$
      10010 WRITE
      D5 = D5 + 1
    LOOP UNTIL D5 >= 3 OR NM(H2, H3) / (ABS(2.69) + 1)
  ELSEIF NOT TOTAL THEN
    ON ABS(F1(Y, X)) MOD 4 GOSUB 9000, 9100, 9100
  ELSEIF 0.54 ^ 3 / (ABS(TOTAL + N2) + 1) THEN
    ON ABS((N2)) MOD 4 GOSUB 9000, 9100, 9100
    IF 380. THEN
      H2 = ABS(B) MOD 4: H3 = 4: NM(H2, H3) = ATN(F1(Y, (NA(0))))
    ELSEIF NM(ABS(NOT NM(H2, H3) < A) MOD 4, H3) THEN
    ELSE
      ON ABS(X) MOD 4 GOSUB 9000, 9000, 9100
      WRITE
    END IF
  ENDIF
ELSE
  IF RND(0) \ (ABS(-Y) + 1) THEN
    FOR I6 = 0 TO 0 STEP .75
      ON ABS(-N2) MOD 4 GOSUB 9000, 9000, 9000
    NEXT I6
    REM "_;"
  ELSEIF -ABS(4.) ^ .5 THEN
    IF -NA(6) THEN ' block
      H1 = ABS(Y) MOD 11: NA(H1) = F1((NOT NA(8)) + TOTAL, 625) MOD 997: PRINT X * B ; ERR
      ON ABS("" = "5%?*4%") MOD 4 GOSUB 9100, 9100, 9100
    ELSE
      OPEN "o", #5, "gen2.txt"
      PRINT #5, MID$(T$, X, TOTAL); (4 - (NOT (-NA(8))))
      CLOSE #5
      OPEN "A", 5, "gen2.txt": PRINT #5, LOF(5): CLOSE
      OPEN "I", #5, "gen2.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 5
      KILL "gen2.txt"
    END IF
  ELSEIF X / (ABS(ABS(C) ^ .5) + 1) THEN
  END IF
END IF
PRINT USING "Total .##"; SIN(N2 ^ 3)
SWAP SA$(5), B$
PRINT "done"
END
9000 NA(6) = C
  RETURN
9100 SWAP C, A
  Y = SIN(TAND(2.10 MOD 90) + B): PRINT SA$(H4) + LEFT$(ENVIRON$("HOME"), 12);; SA$(H4); A + (694)
  IF A / (ABS(1) + 1) THEN ' block
    H4 = ABS(A) MOD 7: SA$(H4) = LEFT$(T$ + A$ + ("" + "%a"), 31): H2 = ABS(8) MOD 4: H3 = 4: NM(H2, H3) = NA(5)
    RANDOMIZE ABS(C) ^ .5
    WRITE
  ELSEIF -((TOTAL = Y) + (6.53 ^ 2)) THEN
    WRITE SA$(H4) + S$, X; ERR + (C)
  ELSE
  ENDIF
  IF NOT 499 + 6 THEN
    W7 = 0
    WHILE W7 < 1 AND ASC(STR$(C))
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      PRINT #FNO, MID$(B$, TOTAL, A); B
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "O", #FNO, "gen4.txt"
      PRINT #FNO, T$; RND(-N2)
      CLOSE #FNO
      OPEN "A", FNO, "gen4.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen4.txt"
      W7 = W7 + 1
    WEND
    SWAP SA$(H4), A$
  ELSE
    D8 = 0
    DO
      OPEN "o", #4, "gen5.txt"
      PRINT #4, B$ + A$; NOT NA(0)
      CLOSE #4
      OPEN "I", #4, "gen5.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 4
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "w", #7, "gen6.txt"
      WRITE #7, (NOT NM(H2, H3)) + 6, LEFT$("'XC/%c", NM(H2, H3))
      PRINT #7, STR$(B); INT(.1)
      PRINT #7, LONG$; NA(10) \ (ABS(Y) + 1)
      CLOSE #7
      OPEN "I", #7, "gen6.txt"
      INPUT #7, NAME$, A$: NAME$ = LEFT$(NAME$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 7
      ERR = 0: NAME "gen6.txt" AS "moved.txt": KILL "moved.txt"
      PRINT USING "### kg"; 1 + N2
      D8 = D8 + 1
    LOOP WHILE D8 < 4 AND N2 - NA(2)
  ENDIF
  RETURN
