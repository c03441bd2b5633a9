DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF C <> Y THEN PRINT
ON ABS(2 * (C)) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(ABS(NM(H2, H3)) ^ .5) MOD 4 GOSUB 9000, 9000, 9100
ON ABS(ATN(-TAN(TOTAL))) MOD 4 GOSUB 9000, 9100, 9000
SWAP NAME$, A$: LINE INPUT B$: B$ = LEFT$(B$, 9): LET C = ATN(-(NM(H2, H3) \ (ABS(FREEFILE) + 1) - ASC(SA$(H4) + "x"))): CLS
PRINT INSTR("y!,", NAME$);; S$ + S$;STRING$(ABS(6) MOD 7, T$)
GOSUB 9100: WRITE C \ (ABS(.1) + 1); 162.
NA(6) = ATN(C * ABS(7.)): INPUT "Value"; X, S$
A = 1.22222222
W1 = 0
WHILE W1 < 2
  FOR I2 = 2 TO 5
    D3 = 0
    DO
      ON ABS(C MOD (ABS(NM(H2, H3)) + 1)) MOD 4 GOSUB 9100, 9100, 9100
      ON ABS(RND(B)) MOD 4 GOSUB 9000, 9000, 9000
      PRINT USING "#|.##_!"; .8 != N2, SIN((-TIMER) ^ 3), A
      D3 = D3 + 1
    LOOP UNTIL D3 >= 1 OR NM(H2, H3) * .8
    FNO = FREEFILE
    OPEN "w", #FNO, "gen1.txt"
    WRITE #FNO, NA(5) + Y, B$ + "?51*35C"
    CLOSE #FNO
    OPEN "I", #FNO, "gen1.txt"
    INPUT #FNO, NAME$, B$: NAME$ = LEFT$(NAME$, 20): B$ = RIGHT$(B$, 3)
    CLOSE FNO
    ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    D4 = 0
    DO
      LONG$ = ENVIRON$("NOVIKGEN1"): SWAP NA(H1), X: H1 = ABS(ABS(622.) ^ .5) MOD 11: NA(H1) = RND(0): RESTORE: READ B, X, X, Y, Y, S$: TOTAL = HEX$(960. MOD 100000) = LEFT$(LONG$, 51)
      ON ABS(SA$(0) <> SA$(0)) MOD 4 GOTO 10000, 10010
      PRINT USING "###|\\|\  \"; -NM(H2, H3) \ (ABS(A) + 1), B$; MID$(S$, N2)
      10000
      10010 A = NM(H2, H3)
      D4 = D4 + 1
    LOOP WHILE D4 < 1 AND (ASC(SA$(6) + "x"))
    FOR I5 = 1 TO 5
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      PRINT #FNO, STRING$(ABS(142) MOD 7, B$); NA(10) * RND
      PRINT #FNO, SPACE$(Y MOD 6); C <> NA(8)
      PRINT #FNO, SA$(4) + NAME$; VAL(STR$(N2))
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
      OPEN "w", #6, "gen3.txt"
      PRINT #6, "!C"; SGN(C ^ 2)
      WRITE #6, ABS(8), RIGHT$(SA$(H4), A)
      CLOSE #6
      OPEN "I", #6, "gen3.txt"
      INPUT #6, B$, A$: B$ = LEFT$(B$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 6
      KILL "gen3.txt"
      OPEN "w", #9, "gen4.txt"
      WRITE #9, SGN(RND), MID$(SA$(H4), NOT 4.)
      WRITE #9, ATN(VAL(B$)), NAME$ + ";"
      CLOSE #9
      OPEN "A", 9, "gen4.txt": PRINT #9, LOF(9): CLOSE
      OPEN "I", #9, "gen4.txt"
      INPUT #9, T$, S$: T$ = LEFT$(T$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 9
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      WRITE C, LEFT$(NAME$, NM(H2, H3))
    NEXT
    NA(I2) = I2
  NEXT
  ON ABS(-853 / (ABS(RND) + 1)) MOD 4 GOSUB 9100, 9100, 9000
  FOR I6 = 1 TO 3
    FOR J7 = 1 TO 1
      WRITE LONG$, NOT ABS(X) ^ .5: PRINT 1.59; ABS(1.73)
  NEXT J7, I6
  W1 = W1 + 1
WEND
IF A \ (ABS(NOT N2) + 1) THEN SWAP A$, NAME$: PRINT: ' a comment
TOTAL = X
WRITE NOT ABS(Y) ^ .5
SWAP B$, S$: IF RND(0) * B THEN PRINT
PRINT
PRINT "done"
END
9000 PRINT .5 ; CINT(N2)
  SWAP SA$(H4), A$: PRINT STRING$(2, "z")
  RETURN
9100 IF INSTR(T$, "y.") THEN H1 = ABS(A) MOD 11: NA(H1) = SIN(.8 + (-TOTAL) - (X OR NA(3)))
  RETURN
