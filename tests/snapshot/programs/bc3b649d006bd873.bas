DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = LEFT$(COMMAND$, 6) <> NAME$
DEF F2(P1, P2, P3) = (F1(NA(0), NOT P1, RND(0)) + INSTR(-RND, "17B&!Z", S$)) MOD 997
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF Y ^ 1 MOD 997 THEN SWAP NA(H1), Y
H4 = ABS(Y - Y) MOD 7: SA$(H4) = NAME$
IF (NOT .1) / (ABS(C) + 1) THEN
  ERR = 0: KILL "nosuch6.txt": PRINT USING "Total ##.##x=&|!"; A; STRING$(ABS(0.47) MOD 7, T$); SPACE$((-B) MOD 6)
  RANDOMIZE NOT NM(H2, H3)
  GOTO 10000
  10000
  10010 PRINT S$ + "\6Z;" + (SA$(H4) + "!*'b:") ; INT(X)
ELSEIF (B < TOTAL) + (FREEFILE OR A) THEN LONG$ = SPACE$(ABS(LOG10(ABS(NOT (-790)) + 1)) MOD 256)
  FNO = FREEFILE
  OPEN "o", #FNO, "gen1.txt"
  WRITE #FNO, (-4) MOD (ABS(-NA(10)) + 1), SPACE$(B MOD 6)
  PRINT #FNO, SA$(4) + T$; 4.84 \ (ABS(TIMER) + 1)
  CLOSE #FNO
  OPEN "I", #FNO, "gen1.txt"
  INPUT #FNO, T$, S$: T$ = LEFT$(T$, 20): S$ = RIGHT$(S$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  H2 = ABS(-ABS(NM(H2, H3)) ^ .5) MOD 4: H3 = 3: NM(H2, H3) = DOW(25, 10, 1999)
ELSEIF NM(H2, H3) / (ABS(3.) + 1) > 1. THEN IF F1(C, TOTAL, .4) THEN RESTORE: READ N2, C
  FOR I1 = 1 TO 2
    FOR J2 = 1 TO 3
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      PRINT #FNO, ""; X * NA(4)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, S$, S$: S$ = LEFT$(S$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      PRINT #FNO, DATE$; ABS(6)
      WRITE #FNO, 0., LEFT$(ENVIRON$("HOME"), 12)
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen3.txt"
      PRINT USING "& ##.## kg"; CHR$(ABS(TOTAL) MOD 256), NM(H2, H3); STR$(C)
  NEXT J2, I1
  FOR I3 = 7 TO 3 STEP -.5
    SWAP NA(H1), Y
    T$ = NAME$
    IF NM(H2, H3) + 350.41 THEN 10020
    10020 RESTORE: READ X, S$, N2, NAME$, C, TOTAL
    NA(I3) = I3
  NEXT
ELSE
END IF
ON ABS(-A) MOD 4 GOTO 10030, 01004
NA(2) = LEN(SA$(H4)): LET TOTAL = ATN(-(C \ (ABS(B) + 1) - (X AND ERR)))
10030 PRINT 8 < NA(8)
IF 1 MOD (ABS(2) + 1) THEN PRINT USING "Total ! _# \  \ _# .##"; "", S$, -(NM(H2, H3) + 9); "";: H1 = ABS(A) MOD 11: NA(H1) = ASC(T$ + "x"): IF B THEN PRINT USING "Total ##.##|\  \ kg"; RND, B$ + S$, C, CHR$(ABS(NA(7)) MOD 256): RESTORE: READ NAME$, Y
IF -ABS((8.)) ^ .5 THEN
  PRINT RND;.6 + 5.16; ABS(NM(H2, H3))
  W4 = 0
  WHILE W4 < 4
    RESTORE: READ TOTAL: X = X
    RESTORE: READ N2
    FOR I5 = 0 TO 3
      C = Y: IF SGN(EXP(NM(H2, H3) MOD 40)) THEN A$ = DATE$
    NEXT I5
    W4 = W4 + 1
  WEND
  RESTORE: READ X, A, Y
ELSE
  IF .3 THEN ' block
    X = (NM(H2, H3) \ (ABS(TIMER) + 1)) ^ 1 MOD 997
  ELSE
  ENDIF
  TOTAL = ATN(EXP(((-NA(9)) + C) MOD 40))
END IF
GOTO 10050
IF Y THEN
  IF TAND((B) MOD 90) THEN X = (NOT C) OR (X * C)
  B$ = CHR$(ABS(FREEFILE) MOD 256): IF A THEN B = A
ELSEIF N2 THEN
ELSEIF LOG(ABS(TIMER - 4) + 1) THEN IF RND(B) THEN LONG$ = SPACE$(ABS(ABS(A) ^ .5) MOD 256)
  IF SA$(1) < T$ THEN
    IF NOT NM(H2, H3) THEN H1 = ABS((NOT X) * TOTAL) MOD 11: NA(H1) = -RND(ASC("'0CZyzb" + "x"))
  END IF
  REM ":*Cy": RESTORE: READ Y, B, S$, N2
END IF
01004
10050
1006.5
10070 H2 = ABS((-VAL(STR$(A)))) MOD 4: H3 = 0: NM(H2, H3) = SIN(NA(ABS(RND) MOD 11) + INSTR(SA$(H4), T$))
PRINT "done"
END
