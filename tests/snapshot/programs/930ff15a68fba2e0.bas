DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = NM(H2, H3)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF F1(4., N2) THEN H1 = ABS(8 - A) MOD 11: NA(H1) = (TOTAL + INSTR(S$, SA$(H4))) MOD 997: PRINT: ' a comment: PRINT NAME$ + NAME$;
PRINT: ' a comment
T$ = LEFT$(LEFT$(S$, 670.) + (SA$(H4) + A$), 36)
FNO = FREEFILE
OPEN "o", #FNO, "gen1.txt"
PRINT #FNO, "!%y0%-8%" + A$; LOG10(ABS(-C) + 1)
PRINT #FNO, STRING$(2, "z"); -RND(0) * NA(10)
CLOSE #FNO
OPEN "I", #FNO, "gen1.txt"
WHILE NOT EOF(FNO)
  LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
WEND
CLOSE FNO
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
IF X THEN PRINT USING ".##_!"; NM(H2, H3), -9, SIN(NA(2) ^ 3)
H2 = ABS(5.44 AND (NOT 601.77)) MOD 4: H3 = 4: NM(H2, H3) = SGN(.5 - A * (N2))
PRINT STRING$(2, "z");SA$(H4);; "%?x/6:&Z"
H4 = ABS(NA(4) MOD (ABS((TOTAL)) + 1)) MOD 7: SA$(H4) = STRING$(2, "a"): SWAP NA(H1), Y: IF NOT (RND(0) AND .9) THEN ERR = 0: KILL "nosuch2.txt": PRINT SPACE$(5 MOD 6);; NA(8)
FOR I1 = 5 TO 2 STEP -2
  W2 = 0
  WHILE W2 < 3 AND F1(Y, -NA(0))
    PRINT USING "Total #_!"; (SGN(VAL(SA$(H4)))), SGN((.8)), Y; C - B
    PRINT USING "# kg"; X + C
    W2 = W2 + 1
  WEND
  H1 = ABS(N2) MOD 11: NA(H1) = NOT (NA(ABS(N2) MOD 11) AND ERR): PRINT LONG$
NEXT I1
FOR I3 = 2 TO 4
  FOR J4 = 1 TO 1
    PRINT SQR(ABS(0))
NEXT J4, I3
IF -Y \ (ABS(A) + 1) THEN REM "0bX"
PRINT "done"
END
