DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = RND(0) - 217.68 MOD (ABS(3.11) + 1)
DEF F2(P1, P2, P3) = RND(P1) AND F1(9, -P1, P1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT USING "\\x=\  \|\  \ kg"; LONG$, HEX$(NM(H2, H3) MOD 100000); T$: LET N2 = LEFT$(ENVIRON$(-Y), 9) < LEFT$(LONG$, 85)
LET A = A
B$ = LEFT$(ENVIRON$(8), 9)
Y = .8 * 9
IF A - NA(2) THEN PRINT USING "###_!"; 99. - Y, A > 2, FIX(A)
W1 = 0
WHILE W1 < 1
  IF NA(8) THEN 10000
  10000 SWAP X, X
  W1 = W1 + 1
WEND
H1 = ABS(TOTAL) MOD 11: NA(H1) = -ERR
PRINT: ' a comment
W2 = 0
WHILE W2 < 2
  ON ABS(ABS(NA(7))) MOD 3 GOTO 10010
  B = INSTR(-INT(B), LEFT$(ENVIRON$("HOME"), 12), SA$(H4) + ":")
  SWAP NA(H1), B: CLS
  10010
  W2 = W2 + 1
WEND
IF TOTAL THEN
  D3 = 0
  DO WHILE D3 < 2 AND LEN(LONG$)
    FOR I4 = 1 TO 2
      FOR J5 = 1 TO 2
        C = (NA(2) AND Y) \ (ABS(B) + 1)
        PRINT USING "\\x=&|.## kg"; LEFT$(SA$(H4), 1.22)
    NEXT J5, I4
    D6 = 0
    DO
      PRINT;
      PRINT -INT(.7)
      PRINT;: SWAP S$, A$
      D6 = D6 + 1
    LOOP UNTIL D6 >= 4 OR (-N2) - NA(10)
    Y = ATN(X * 2.27 / (ABS(NOT (-(C != X))) + 1))
    D3 = D3 + 1
  LOOP
  PRINT
ELSEIF COSD(C + 2) THEN PRINT USING "Total ##.##x=####._!"; ABS(Y); RND(0); NM(H2, H3) - (A)
  FOR I7 = 3 TO 7 STEP .75
    H4 = ABS(-ATN(VAL(SA$(6)))) MOD 7: SA$(H4) = ")'"
    LET B$ = "" + "\Y6 "
    IF -(Y + (-N2)) THEN ' block
      TOTAL = TOTAL <= RND
      LONG$ = STRING$(905 MOD 5, ABS(TOTAL) MOD 256)
    ELSEIF Y THEN S$ = LEFT$(LONG$, 2)
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      PRINT #FNO, "&+Y8\" + ""; INSTR(LONG$, SA$(H4))
      PRINT #FNO, LEFT$(ENVIRON$(N2), 9); SGN(C)
      WRITE #FNO, -NA(ABS(TOTAL) MOD 11), RIGHT$(A$, NOT 910.17)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    ELSE
    END IF
    N2 = ATN((NOT (-(.2 - N2))) - NA(8)): PRINT USING "Total # _# \  \_!"; A / (ABS(NOT NM(H2, H3)) + 1), T$ + B$; 1.84
    NA(I7) = I7
  NEXT I7
END IF
A = SIND(C * NM(H2, H3))
PRINT NM(H2, H3) < C
SWAP SA$(2), NAME$
PRINT "done"
END
