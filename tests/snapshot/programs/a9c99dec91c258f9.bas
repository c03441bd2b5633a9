DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
Y = (C - DOW(22, 2, 2000)) MOD 997
PRINT SA$(1); ABS(B),: PRINT
IF ABS(690.) ^ .5 THEN WRITE
IF A + 6 THEN
  LET C = (-(N2 - 1 MOD (ABS((NA(7))) + 1))) MOD 997
ELSE
END IF
ENVIRON "NOVIKGEN0=8X,&%%%x"
FOR I2 = 3 TO 7
  PRINT LONG$;; 6
NEXT
IF DOW(17, 6, ABS(NM(H2, H3)) MOD 500 + 1800) THEN
  ON ABS(C >= 82) MOD 4 GOTO 10000, 10010
  10000 WRITE B$ + S$; SPACE$(B MOD 6), SA$(2)
  10010 IF SQR(ABS(A)) THEN RESTORE: READ A$, B
ELSEIF (-(N2 >= Y)) + LEN(T$) THEN
  IF TOTAL THEN PRINT
ELSEIF SIN((FREEFILE - TOTAL) * (3 * NA(2))) THEN
  PRINT USING "#|& ! kg"; SGN(C ^ 1): T$ = "2#.3"
  H1 = ABS(INSTR(S$, LONG$)) MOD 11: NA(H1) = NOT (6 >= (Y)) / (ABS((7 - NM(H2, H3))) + 1)
ELSE
  Y = -NM(ABS((A) / (ABS(126.20) + 1)) MOD 4, H3)
END IF
SWAP SA$(0), B$: PRINT USING "!_!"; SA$(4); S$, CHR$(ABS(FREEFILE) MOD 256), NAME$ + "622";: H4 = ABS(.3) MOD 7: SA$(H4) = SA$(4)
FOR I3 = 3 TO 3
  IF LEN(A$) THEN
    RESTORE: READ X
  END IF
  IF B + NA(3) THEN
    TOTAL = (NOT (-NA(5))) + ASC(LEFT$(LONG$, 103) + "x")
    PRINT
    IF ABS(887) ^ .5 THEN RESTORE: READ C, X, S$, A, C
  ELSEIF -INSTR(2. >= 4, ")2-7%", NAME$) THEN PRINT TAN(C) MOD 997; RIGHT$(NAME$, Y); "A+6\/"
  ELSE PRINT STR$(FREEFILE); B$
    W4 = 0
    WHILE W4 < 1 AND (-9 * N2)
      ON ABS(LEN(LONG$)) MOD 5 GOTO 10020, 10030, 01004
      10020 IF .5 THEN H2 = ABS(NM(H2, H3) + C) MOD 4: H3 = 0: NM(H2, H3) = 8
      10030
      01004
      W4 = W4 + 1
    WEND
    SWAP SA$(H4), A$
  ENDIF
  PRINT
NEXT I3
B = (-3.) \ (ABS(ERR) + 1): H1 = ABS((B)) MOD 11: NA(H1) = NOT C
FOR I5 = 0 TO 2
  IF (NOT TOTAL) >= (NOT RND) THEN ' block
    IF (C) MOD (ABS(.1) + 1) THEN EXIT FOR
    PRINT USING "!|\\_!"; NAME$
    H4 = ABS((NOT (-N2)) - .4) MOD 7: SA$(H4) = LEFT$(NAME$ + OCT$(C MOD 100000), 31)
  END IF
  LET X = NA(2)
  IF .1 >= 388 THEN ' block
    IF 6. THEN
      H4 = ABS(A) MOD 7: SA$(H4) = LEFT$("8;" + T$ + "+", 3): H2 = ABS((SQR(ABS(B)))) MOD 4: H3 = 2: NM(H2, H3) = SQR(ABS(NA(ABS(699.) MOD 11)))
      LONG$ = LEFT$(ENVIRON$("HOME"), 12) + LEFT$(COMMAND$, 6)
    ELSE
      OPEN "o", #7, "gen1.txt"
      PRINT #7, B$ + T$; TAND(RND(0) MOD 90)
      PRINT #7, B$ + A$; -((NOT A) + X)
      CLOSE #7
      OPEN "I", #7, "gen1.txt"
      INPUT #7, NAME$, B$: NAME$ = LEFT$(NAME$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 7
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    END IF
    IF ATN(VAL(LONG$)) THEN LONG$ = ENVIRON$("NOVIKGEN2"): PRINT USING ".## kg"; -LOG(ABS(-Y) + 1), 4.25 - A
    PRINT SA$(H4) + STRING$(ABS(X) MOD 7, B$); SGN(5); STRING$(ABS(NM(H2, H3)) MOD 7, LONG$)
  ELSEIF INSTR(0 + Y, "", SA$(H4)) THEN
  END IF
  WRITE S$ + B$, STRING$((NOT (-NA(4))) MOD 5, ABS(B) MOD 256)
  NA(I5) = I5
NEXT
A$ = A$: IF SIN(TAN(X)) THEN NAME$ = LEFT$(LONG$, 21)
WRITE RIGHT$(SA$(5), 5); NAME$; SA$(H4): PRINT USING "\  \_!"; OCT$(ERR MOD 100000); STRING$(X MOD 5, ABS(NM(H2, H3)) MOD 256); A$
FOR I6 = 2 TO 3
  PRINT NM(H2, H3) \ (ABS(NM(H2, H3)) + 1)
  NA(9) = ABS(Y)
NEXT
IF 7 / (ABS(6) + 1) THEN
  GOTO 10050
  SWAP NA(H1), C
  LET A = NA(ABS(SGN(B)) MOD 11)
  10050
  1006.5 PRINT SPACE$(Y MOD 6);; CHR$(ABS(-NA(2)) MOD 256);
  10070
ELSEIF DOW(5, 12, 1) THEN
ENDIF
INPUT "Value"; TOTAL, B$: RESTORE: READ T$, Y
PRINT "done"
END
