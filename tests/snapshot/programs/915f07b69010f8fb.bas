DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = RND(9) * (-P2)
DEF F2(P1) = C \ (ABS((P1) MOD (ABS(TOTAL) + 1)) + 1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
OPEN "o", #1, "gen1.txt"
PRINT #1, B$; TOTAL MOD (ABS(C) + 1)
PRINT #1, S$; NM(H2, H3)
PRINT #1, B$ + A$; .9 / (ABS(A) + 1)
CLOSE #1
OPEN "A", 1, "gen1.txt": PRINT #1, LOF(1): CLOSE
OPEN "I", #1, "gen1.txt"
INPUT #1, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
CLOSE 1
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
IF TAND(893 MOD 90) THEN S$ = NAME$
ENVIRON "NOVIKGEN0="
IF X \ (ABS(0) + 1) THEN PRINT USING "& _# # _# \\ kg"; SA$(0) + "7_aCC4X ", X MOD (ABS(B) + 1): PRINT STRING$(651 MOD 5, ABS(N2) MOD 256): ERR = 0: SHELL "exit 3"
H1 = ABS(VAL(STR$(C))) MOD 11: NA(H1) = NOT NM(H2, H3)
FOR I2 = 2 TO 5
  RESTORE: READ N2, TOTAL, TOTAL
  IF (NM(H2, H3) = N2) THEN
    B$ = LEFT$(SA$(H4) + SPACE$((NOT 3.63) MOD 6), 31): IF NA(5) ^ 3 MOD 997 THEN H2 = ABS((B ^ 1) MOD 997) MOD 4: H3 = 4: NM(H2, H3) = INSTR(SA$(2), A$) \ (ABS(VAL(STR$(NA(10)))) + 1)
    T$ = " '(*.9z*"
    PRINT MID$("%21)Z7+7", TIMER);; N2
  ELSEIF DOW(4, 4, 2000) THEN
    PRINT: IF F2(NM(H2, H3)) THEN RESTORE: READ B$, B
  ELSE
  END IF
  PRINT STRING$(.4 MOD 5, ABS(NOT (-C)) MOD 256) + HEX$(A MOD 100000);; LONG$; B$
  W3 = 0
  WHILE W3 < 4 AND LOG10(ABS(X) + 1)
    PRINT USING "Total ### kg"; C / (ABS(TOTAL) + 1)
    X = SGN(TIMER - (755 - TOTAL))
    LET C = SGN(Y / (ABS(C) + 1) + 2.62)
    W3 = W3 + 1
  WEND
  NA(I2) = I2
NEXT I2
PRINT
S$ = A$
SWAP NA(H1), C
N2 = -TAND((-SQR(ABS(992.))) MOD 90)
PRINT USING "Total &"; HEX$(N2 MOD 100000), STRING$(TOTAL MOD 5, ABS(7.21) MOD 256), S$ + "!"; STRING$(ABS(2.89) MOD 7, NAME$);
IF SIN(Y ^ 2) THEN
  REM "0)*5"
  IF (FREEFILE * C) THEN PRINT USING "Total ! _# #_!"; "!86X/b6" + "84a\&'9", TOTAL <> .8, T$; INSTR(SA$(4), SA$(1))
END IF
D4 = 0
DO
  D4 = D4 + 1: IF D4 > 4 THEN EXIT DO
  SWAP NA(H1), A
  RESTORE: READ A, B$: WRITE
LOOP
PRINT MID$(A$, B)
PRINT LEFT$(ENVIRON$(-NA(4)), 9)
FOR I5 = 2 TO 3
  IF (3) <> TOTAL THEN ERR = 0: KILL "nosuch5.txt"
  IF X THEN PRINT USING "\  \ _# # .##"; B$ + "&"; (B)
  OPEN "w", #2, "gen2.txt"
  WRITE #2, .7 + TOTAL, LEFT$(ENVIRON$(X), 9)
  WRITE #2, RND, DATE$
  PRINT #2, S$ + NAME$; B
  CLOSE #2
  OPEN "I", #2, "gen2.txt"
  INPUT #2, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
  CLOSE 2
  KILL "gen2.txt"
NEXT
LINE INPUT NAME$: NAME$ = LEFT$(NAME$, 9)
PRINT "done"
END
