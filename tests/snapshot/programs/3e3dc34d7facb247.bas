DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = SGN(TAN(NM(H2, H3)))
DEF F2(P1) = SIND(P1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF NA(6) THEN
  PRINT USING "!_!"; LEFT$(COMMAND$, 6)
  ON ABS(X) MOD 3 GOTO 10000
  W1 = 0
  WHILE W1 < 1 AND ABS(FREEFILE) ^ .5
    PRINT SIN(TAN(B));
    N2 = SIN(-8 * N2)
    OPEN "o", #5, "gen1.txt"
    PRINT #5, DATE$; NM(ABS(NOT A) MOD 4, H3)
    PRINT #5, SPACE$(X MOD 6); SA$(H4) < "_)zaX(X"
    WRITE #5, NOT (-Y) \ (ABS(4.44) + 1), MID$(T$, X, 7)
    CLOSE #5
    OPEN "I", #5, "gen1.txt"
    INPUT #5, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
    CLOSE 5
    ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    W1 = W1 + 1
  WEND
  10000
ELSEIF X * RND THEN
  IF INSTR(B, "C", "Ba") THEN C = A = Y != (-B \ (ABS(NM(H2, H3)) + 1))
ELSEIF VAL(STR$(NM(H2, H3) \ (ABS(Y) + 1))) THEN PRINT FREEFILE MOD (ABS(C) + 1)
ENDIF
GOTO 10010
PRINT USING "Total ####. .##"; Y; NA(0) - NA(0)
IF N2 THEN PRINT
RESTORE: READ Y, A$, N2, NAME$
ENVIRON "NOVIKGEN1=)yyBx+Z"
OPEN "O", #4, "gen2.txt"
WRITE #4, 0. / (ABS(Y) + 1), SA$(H4) + SA$(4)
CLOSE #4
OPEN "A", 4, "gen2.txt": PRINT #4, LOF(4): CLOSE
OPEN "I", #4, "gen2.txt"
INPUT #4, S$, NAME$: S$ = LEFT$(S$, 20): NAME$ = RIGHT$(NAME$, 3)
CLOSE 4
KILL "gen2.txt"
H4 = ABS(SQR(ABS(A))) MOD 7: SA$(H4) = LEFT$(SA$(H4) + ";B_4" + RIGHT$("", C), 19)
10010
10020 LINE INPUT T$: T$ = LEFT$(T$, 9)
PRINT "done"
END
