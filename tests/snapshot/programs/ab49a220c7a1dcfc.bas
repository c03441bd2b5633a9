DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF TIMER MOD (ABS(A) + 1) THEN 10000
10000 PRINT USING ".## ##.## !_!"; NA(2); NM(ABS(NA(2)) MOD 4, H3)
ON ABS(TAND(B MOD 90)) MOD 3 GOTO 10030
RESTORE: READ B$, N2
ON ABS(INT(NM(H2, H3))) MOD 4 GOSUB 9000, 9000, 9000
PRINT LCASE$(SA$(0)), Y;B
10010 H1 = ABS(RND) MOD 11: NA(H1) = (NOT VAL(STR$(420))) MOD (ABS(VAL(STR$(NA(3)))) + 1)
W1 = 0
WHILE W1 < 3 AND TOTAL \ (ABS(A) + 1)
  D2 = 0
  DO WHILE D2 < 4 AND CINT(.4)
    PRINT "x7y1Y": IF NM(H2, H3) + (NOT N2) THEN NA(2) = MID$(B$, X) = STRING$(A MOD 5, ABS(.2) MOD 256): SWAP S$, A$: PRINT TOTAL; (NA(ABS(-9.) MOD 11))
    ON ABS(SGN(B)) MOD 4 GOSUB 9000, 9000, 9000
    NA(1) = CINT(SIN(EXP(A MOD 40)))
    D2 = D2 + 1
  LOOP
  RESTORE: READ S$, X
  W1 = W1 + 1
WEND
ON ABS(NM(H2, H3)) MOD 4 GOSUB 9000, 9000, 9000
GOSUB 9000
PRINT STRING$(2, "z")
10020 LONG$ = ENVIRON$("NOVIKGEN1")
10030 PRINT: ' a comment
FNO = FREEFILE
OPEN "O", #FNO, "gen1.txt"
PRINT #FNO, B$ + NAME$; -RND
CLOSE #FNO
OPEN "I", #FNO, "gen1.txt"
WHILE NOT EOF(FNO)
  LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
WEND
CLOSE FNO
KILL "gen1.txt"
IF .6 ^ 1 THEN
  LONG$ = NAME$ + SA$(H4) + (B$ + "")
  IF SIN(TOTAL) THEN ' block
    ON ABS(NA(ABS(1.) MOD 11)) MOD 4 GOSUB 9000, 9000, 9000
    IF SA$(3) < NAME$ THEN
      PRINT USING "Total \  \ ####._!"; S$, RND - 6, S$ + T$;: LET TOTAL = (-8) \ (ABS(ABS(Y) ^ .5) + 1)
      IF TOTAL - B THEN GOSUB 9000
    ELSEIF ABS(.8) - (1.58 + 3) THEN H1 = ABS(ABS(ERR) ^ .5) MOD 11: NA(H1) = RND(DOW(8, 10, ABS(N2) MOD 500 + 1800))
    ELSEIF NM(H2, H3) THEN
    ELSE
      ON ABS(-Y) MOD 4 GOSUB 9000, 9000, 9000
    END IF
    H4 = ABS(INSTR(Y, "", "")) MOD 7: SA$(H4) = STRING$(ABS(NOT 9.) MOD 7, "8!") + LEFT$(COMMAND$, 6)
  ELSEIF -NA(10) THEN H4 = ABS(NM(H2, H3) + (-N2)) MOD 7: SA$(H4) = STRING$(2, "b")
    GOSUB 9000
    B$ = HEX$(TOTAL MOD 100000)
  ELSEIF (-7.) * Y \ (ABS(Y) + 1) THEN
    H4 = ABS(TOTAL) MOD 7: SA$(H4) = MID$(SPACE$(A MOD 6), X, NA(7))
  ELSE
    FOR I3 = 3 TO 3
      OPEN "w", #4, "gen2.txt"
      PRINT #4, MID$(DATE$, NM(H2, H3)); INSTR("", S$)
      WRITE #4, (NA(ABS(NA(10)) MOD 11)), SA$(H4)
      CLOSE #4
      OPEN "I", #4, "gen2.txt"
      INPUT #4, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 4
      KILL "gen2.txt"
      TOTAL = X: PRINT ATN(NA(0)),: PRINT USING "# _# #_!"; N2 MOD (ABS(B) + 1); FREEFILE; A \ (ABS(B) + 1)
      ON ABS(A) MOD 4 GOSUB 9000, 9000, 9000
      GOSUB 9000
    NEXT
  END IF
ELSEIF N2 THEN
  ON ABS(ABS(RND(0))) MOD 4 GOSUB 9000, 9000, 9000
ELSEIF NM(H2, H3) + FREEFILE OR 9 THEN
  PRINT
  D4 = 0
  DO UNTIL D4 >= 2 OR SGN(EXP(NM(H2, H3) MOD 40))
    FOR I5 = 1 TO 1
      FOR J6 = 1 TO 2
        ON ABS(B - ERR) MOD 4 GOSUB 9000, 9000, 9000
        FNO = FREEFILE
        OPEN "w", #FNO, "gen3.txt"
        PRINT #FNO, "C?9(,z(" + B$; B
        PRINT #FNO, SPACE$(Y MOD 6); ABS((NM(H2, H3)))
        PRINT #FNO, TIME$; ABS(NM(H2, H3))
        CLOSE #FNO
        OPEN "I", #FNO, "gen3.txt"
        INPUT #FNO, T$, S$: T$ = LEFT$(T$, 20): S$ = RIGHT$(S$, 3)
        CLOSE FNO
        ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
        FNO = FREEFILE
        OPEN "o", #FNO, "gen4.txt"
        PRINT #FNO, NAME$; NOT Y <> NM(H2, H3)
        CLOSE #FNO
        OPEN "A", FNO, "gen4.txt": PRINT #FNO, LOF(FNO): CLOSE
        OPEN "I", #FNO, "gen4.txt"
        WHILE NOT EOF(FNO)
          LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
        WEND
        CLOSE FNO
        KILL "gen4.txt"
    NEXT J6, I5
    WRITE
    D4 = D4 + 1
  LOOP
ENDIF
RESTORE: FOR R7 = 0 TO 1: READ NA(R7): NEXT R7: IF TOTAL * (NOT FREEFILE) THEN GOSUB 9000
RESTORE: READ B$, B
PRINT "done"
END
9000 PRINT MID$(T$, B, RND(0)); STRING$(ABS(X) MOD 7, "y#") + A$ ; -(NM(H2, H3) - (-X))
  IF -(NA(5) - 3.) THEN RESTORE: READ Y, Y, A$, B, A, B
  IF RND(0) OR TOTAL THEN C = SGN(EXP(4 MOD 40)) MOD (ABS((NM(H2, H3)) + TOTAL) + 1)
  SWAP SA$(H4), A$
  RETURN
