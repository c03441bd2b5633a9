DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = ATN(EXP(INSTR("B", "Y.(+(.") MOD 40))
DEF F2(P1, P2, P3) = (P3) \ (ABS(P3) + 1) \ (ABS(SGN(N2 ^ 1)) + 1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF -3. THEN LET B$ = LEFT$(SA$(4) + A$, 7)
PRINT STR$(A)
SWAP TOTAL, TOTAL: ERR = 0: KILL "nosuch7.txt"
B = -(SA$(H4) < TIME$) MOD (ABS(T$ <> SA$(H4)) + 1)
PRINT;
FNO = FREEFILE
OPEN "O", #FNO, "gen1.txt"
WRITE #FNO, (NA(10)), SA$(5)
PRINT #FNO, ":;b7xX*" + SA$(H4); 0
CLOSE #FNO
OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
OPEN "I", #FNO, "gen1.txt"
INPUT #FNO, NAME$, B$: NAME$ = LEFT$(NAME$, 20): B$ = RIGHT$(B$, 3)
CLOSE FNO
KILL "gen1.txt"
IF N2 - TOTAL THEN A = 3.66666666
FOR I1 = 6 TO 2 STEP -.5
  FOR I2 = 0 TO 3
    IF 7. THEN 10000
    FOR I3 = 2 TO 3
      FOR J4 = 1 TO 1
        LONG$ = SPACE$(ABS(VAL(STR$(RND(0)))) MOD 256)
        IF DOW(24, 1, 2000) THEN 10020
        ON ABS(ABS(NA(5)) ^ .5) MOD 3 GOTO 10030
        10020 WRITE "c7:" + SA$(2); SA$(H4)
        10030 IF RND THEN REM "y;-8c"
    NEXT J4, I3
    PRINT USING "Total #_!"; LEN(SA$(H4)), NA(3) - NA(0), NOT N2: S$ = T$: T$ = SPACE$(NM(H2, H3) MOD 6)
    PRINT 295 MOD (ABS(B) + 1), NM(H2, H3) \ (ABS(-X) + 1)
    10000 PRINT USING "Total !x=###"; STRING$(A MOD 5, ABS(X) MOD 256); C, NAME$ + "cB?9"; 4 - N2
    10010
  NEXT
  IF SIN(B) THEN ERR = 0: KILL "nosuch0.txt"
  GOTO 01004
  01004 LONG$ = B$
  NA(I1) = I1
NEXT
LONG$ = SA$(H4) + STRING$(2, "b")
WRITE STRING$(2, "b"), T$; SA$(1)
W5 = 0
WHILE W5 < 2 AND SA$(H4) >= ":xYx"
  PRINT
  FNO = FREEFILE
  OPEN "O", #FNO, "gen2.txt"
  WRITE #FNO, A$ >= B$, TIME$
  CLOSE #FNO
  OPEN "I", #FNO, "gen2.txt"
  INPUT #FNO, NAME$, A$: NAME$ = LEFT$(NAME$, 20): A$ = RIGHT$(A$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
  FNO = FREEFILE
  OPEN "w", #FNO, "gen3.txt"
  WRITE #FNO, B / (ABS(Y) + 1), T$ + "'?64"
  CLOSE #FNO
  OPEN "I", #FNO, "gen3.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
  WEND
  CLOSE FNO
  ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
  W5 = W5 + 1
WEND
TOTAL = COSD(F2(A, 68, 5.))
LET T$ = LEFT$("Z8BY21)" + "" + (NAME$ + A$), 34)
NA(8) = SGN(TAN(7. ^ 1))
IF NA(7) THEN ' block
  WRITE NA(2); S$ + A$; .9 + NM(H2, H3): H1 = ABS(NOT (-RND(794.53))) MOD 11: NA(H1) = -INSTR(B$, ""): WRITE
  IF N2 THEN PRINT
ELSEIF NM(H2, H3) THEN
ELSEIF (B OR (-5.4)) - (2. + (NM(H2, H3))) THEN
END IF
FNO = FREEFILE
OPEN "w", #FNO, "gen4.txt"
WRITE #FNO, X MOD (ABS(Y) + 1), ""
WRITE #FNO, C - (B), MID$("", X)
CLOSE #FNO
OPEN "I", #FNO, "gen4.txt"
INPUT #FNO, NAME$, T$: NAME$ = LEFT$(NAME$, 20): T$ = RIGHT$(T$, 3)
CLOSE FNO
ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
PRINT USING "# #"; TOTAL * (NOT N2), NA(8) + A, SGN(N2); 2 <> (-NA(10)): PRINT 0
PRINT "done"
END
