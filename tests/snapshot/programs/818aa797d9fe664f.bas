DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = (NOT INSTR(NM(H2, H3), NAME$, SA$(5))) / (ABS(TIMER + 163) + 1)
DEF F2(P1, P2, P3) = ERR
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
LET C = NA(10)
IF SQR(ABS(NA(0))) THEN INPUT "Value"; C, T$
IF 7.3 THEN
  FOR I1 = 5 TO 3 STEP (-1.5)
    FOR I2 = 3 TO 5 STEP 1 + 1
      ERR = 0: KILL "nosuch1.txt"
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      WRITE #FNO, (-3.) <> N2, SA$(1) + S$
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, NAME$, A$: NAME$ = LEFT$(NAME$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      IF X THEN PRINT LEFT$(ENVIRON$("HOME"), 12)
      H4 = ABS(RND(TOTAL)) MOD 7: SA$(H4) = LEFT$(S$ + SA$(H4) + STR$(B), 6)
    NEXT
    IF A - B THEN WRITE SA$(H4)
    FOR I3 = 3 TO 7
      IF LOG(ABS(Y) + 1) THEN PRINT USING "\\x=\\ kg"; NAME$ + B$
      OPEN "w", #3, "gen2.txt"
      WRITE #3, (-NA(6)) - A, "c71" + "??c6+"
      CLOSE #3
      OPEN "A", 3, "gen2.txt": PRINT #3, LOF(3): CLOSE
      OPEN "I", #3, "gen2.txt"
      INPUT #3, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 3
      KILL "gen2.txt"
      IF C THEN RESTORE: READ C, NAME$
    NEXT
    IF SIN(EXP(A MOD 40)) THEN LINE INPUT T$: T$ = LEFT$(T$, 9)
  NEXT I1
  PRINT: NA(6) = C
  PRINT
ELSEIF FIX(B) / (ABS(.9) + 1) THEN
END IF
X = (F2(NM(H2, H3), Y, X)) != (-(Y + RND)): SWAP SA$(5), B$: PRINT NM(ABS(-B) MOD 4, H3);; 975 + B ; LEFT$(ENVIRON$("HOME"), 12) + ""
REM "?": IF SA$(5) >= SA$(0) THEN WRITE
PRINT USING "Total &x=##.## _# ##.##"; "# b3B5" + "2435/c", ASC(A$ + "x"); Y + X, S$ + "+9;a(";
IF ABS((7)) ^ .5 THEN PRINT: ' a comment
IF A OR Y THEN NA(5) = SIN(NM(H2, H3)) < TAND((-TOTAL) MOD 90): H2 = ABS(LEN(SA$(5))) MOD 4: H3 = 1: NM(H2, H3) = TAND(NA(ABS(A) MOD 11) MOD 90)
H4 = ABS(Y) MOD 7: SA$(H4) = LEFT$(COMMAND$, 6)
PRINT TOTAL
PRINT "done"
END
