DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = (-ABS(RND(0))) - (NOT 9)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
C = 8
PRINT;
ON ABS(NOT B) MOD 4 GOSUB 9100, 9000, 9000
IF C THEN H4 = ABS(.4) MOD 7: SA$(H4) = LEFT$(SA$(H4) + NAME$ + B$, 10): H1 = ABS(-LEN("")) MOD 11: NA(H1) = NOT A
OPEN "o", #9, "gen1.txt"
PRINT #9, LONG$; A <= A
CLOSE #9
OPEN "A", 9, "gen1.txt": PRINT #9, LOF(9): CLOSE
OPEN "I", #9, "gen1.txt"
INPUT #9, S$, NAME$: S$ = LEFT$(S$, 20): NAME$ = RIGHT$(NAME$, 3)
CLOSE 9
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
ENVIRON "NOVIKGEN0=92Y,Ba"
ON ABS(INSTR(S$, "")) MOD 4 GOSUB 9000, 9000, 9100
IF 149 - NA(5) THEN
  IF Y THEN ' block
    PRINT USING "Total !x=\  \x=.##"; "A7c" + SA$(H4); MID$(B$, (NOT 8.))
  ELSE SWAP B$, S$
    D2 = 0
    DO
      D2 = D2 + 1: IF D2 > 4 THEN EXIT DO
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      WRITE #FNO, A < NM(H2, H3), "y/)"
      PRINT #FNO, LONG$; DOW(26, 7, 1999)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
      ON ABS(Y > 0.11) MOD 4 GOSUB 9000, 9000, 9100
      LET TOTAL = ATN(F1(X) + ATN(EXP(B MOD 40))): IF ERR ^ 2 MOD 997 THEN RESTORE: READ NAME$, C
    LOOP
    GOSUB 9100: H2 = ABS(TIMER) MOD 4: H3 = 3: NM(H2, H3) = F1(RND + (NOT B)) MOD 997
  END IF
ELSEIF ATN(FREEFILE ^ 3) THEN
  FOR I3 = 1 TO 1 STEP 2
    W4 = 0
    WHILE W4 < 1
      ON ABS((RND(0) \ (ABS(X) + 1))) MOD 4 GOSUB 9100, 9100, 9000
      W4 = W4 + 1
    WEND
  NEXT I3
ELSE IF SGN(NA(3)) THEN PRINT
  H1 = ABS(ATN(EXP(Y MOD 40))) MOD 11: NA(H1) = SGN(EXP(LEN(LONG$) MOD 40))
  IF .6 >= TOTAL THEN
    RESTORE: FOR R5 = 0 TO 1: READ NA(R5): NEXT R5
    W6 = 0
    WHILE W6 < 3 AND 3
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      WRITE #FNO, A + Y, SA$(4) + S$
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, T$, B$: T$ = LEFT$(T$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      KILL "gen3.txt"
      ON ABS(.9 + (NOT C)) MOD 4 GOSUB 9000, 9000, 9100
      OPEN "o", #8, "gen4.txt"
      PRINT #8, LEFT$(ENVIRON$("HOME"), 12); ERR \ (ABS(C) + 1)
      PRINT #8, MID$(B$, X); (.2 \ (ABS(C) + 1))
      WRITE #8, A, LONG$
      CLOSE #8
      OPEN "I", #8, "gen4.txt"
      INPUT #8, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 8
      KILL "gen4.txt"
      W6 = W6 + 1
    WEND
  ELSE
    W7 = 0
    WHILE W7 < 3
      OPEN "o", #4, "gen5.txt"
      PRINT #4, SA$(H4); TAND((NOT NA(4)) MOD 90)
      CLOSE #4
      OPEN "I", #4, "gen5.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 4
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
      W7 = W7 + 1
    WEND
  ENDIF
END IF
IF FREEFILE + 302 THEN B = SGN(RND + NA(0))
GOSUB 9000
PRINT "done"
END
9000 IF 2. THEN GOSUB 9100
  IF F1(FREEFILE) THEN 10000
  10000 PRINT;
  RETURN
9100 SWAP SA$(4), A$
  RETURN
