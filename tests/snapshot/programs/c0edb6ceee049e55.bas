DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = -A
DEF F2(P1, P2, P3) = -C
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
FOR I1 = 2 TO 1 STEP -2
  IF SIN(TOTAL) THEN ' block
    REM "0_7c3A#1"
    OPEN "O", #3, "gen1.txt"
    WRITE #3, -NM(H2, H3) MOD (ABS(X) + 1), RIGHT$(A$, NOT N2)
    WRITE #3, COS((NA(5))), SA$(4) + SA$(2)
    CLOSE #3
    OPEN "I", #3, "gen1.txt"
    INPUT #3, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
    CLOSE 3
    KILL "gen1.txt"
    W2 = 0
    WHILE W2 < 2 AND NM(H2, H3)
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, B$ + B$; (X != TOTAL)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "O", #5, "gen3.txt"
      WRITE #5, ABS(B) ^ .5, STRING$(ABS(RND(0)) MOD 7, ",*B9c;.")
      WRITE #5, TOTAL != (NOT N2), ":yY:" + "_5xb&,?"
      WRITE #5, NOT 9.3 + RND(0), SA$(5)
      CLOSE #5
      OPEN "I", #5, "gen3.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 5
      KILL "gen3.txt"
      W2 = W2 + 1
    WEND
  ELSEIF (ABS(NM(H2, H3)) != (-B) MOD (ABS(A) + 1)) THEN
    ON ABS(NA(ABS(-B) MOD 11)) MOD 4 GOSUB 9000, 9100, 9000
    ON ABS(-NM(ABS(276.12) MOD 4, H3)) MOD 4 GOSUB 9000, 9000, 9100
  ELSEIF 478.6 - NA(9) + NA(5) THEN
  ELSE
    WRITE SGN(A); LONG$
  END IF
  ON ABS(ERR \ (ABS(NOT X) + 1)) MOD 4 GOSUB 9000, 9100, 9100
  PRINT X != N2: IF -(C >= 723) THEN INPUT "Value"; A, NAME$
NEXT I1
FOR I3 = 3 TO 3
  ON ABS(8.53) MOD 4 GOSUB 9100, 9100, 9000
  IF (-NM(H2, H3)) >= NA(5) THEN RESTORE: READ N2, NAME$, X, N2
NEXT I3
PRINT: ' a comment
WRITE TOTAL
PRINT USING "!"; MID$(NAME$, B, Y); MID$(NAME$, A, (C));
IF 6.18 - RND THEN
  FOR I4 = 2 TO 2 STEP -.5
    ON ABS("/9,&.\x" = T$) MOD 4 GOSUB 9100, 9000, 9100
    IF ASC(LEFT$(LONG$, 138) + "x") THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen4.txt"
      PRINT #FNO, STRING$(2, "z"); -ABS(X)
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF N2 THEN RESTORE: FOR R5 = 0 TO 1: READ NA(R5): NEXT R5
      FNO = FREEFILE
      OPEN "o", #FNO, "gen5.txt"
      WRITE #FNO, C <= .5, SA$(H4)
      WRITE #FNO, RND, STRING$(ABS(B) MOD 7, "")
      PRINT #FNO, CHR$(ABS(A) MOD 256); NA(0)
      CLOSE #FNO
      OPEN "I", #FNO, "gen5.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      KILL "gen5.txt"
    ELSEIF X THEN
    END IF
    PRINT "7.(7#Cx9" ; TOTAL: LONG$ = ENVIRON$("NOVIKGEN0")
  NEXT
  SWAP A$, B$: PRINT CHR$(ABS(NA(9)) MOD 256); B$;7 \ (ABS(NA(5)) + 1)
  ON ABS(Y = X) MOD 4 GOSUB 9000, 9000, 9100
ELSE
END IF
LONG$ = SPACE$(ABS(NOT NA(9)) MOD 256)
D6 = 0
DO
  A = LEN("" + LONG$): B = SIN(F1(Y \ (ABS(566.34) + 1)))
  D6 = D6 + 1
LOOP UNTIL D6 >= 3 OR .6 = N2
IF LEN(T$) THEN H4 = ABS(ASC("" + "x")) MOD 7: SA$(H4) = B$
IF 234 THEN SWAP NA(H1), B
FOR I7 = 1 TO 4
  H4 = ABS(-N2) MOD 7: SA$(H4) = T$
  GOTO 10000
  B = RND MOD (ABS(.9 < FREEFILE) + 1)
  10000 PRINT: ' a comment
  10010
NEXT
ON ABS(Y) MOD 4 GOSUB 9100, 9100, 9000
PRINT "done"
END
9000 GOSUB 9100
  PRINT USING "\  \ !_!"; STRING$(RND MOD 5, ABS(TOTAL) MOD 256): PRINT USING "Total .##x=!|!_!"; RND, NAME$ + B$;: A$ = NAME$
  RETURN
9100 CLS
  H4 = ABS(TOTAL) MOD 7: SA$(H4) = LEFT$(LEFT$(COMMAND$, 6) + ("y'\'c\" + NAME$), 33)
  RESTORE: READ B, B, NAME$, A: PRINT ATN(-TAN(TOTAL));; ATN(EXP((.5) MOD 40))
  RETURN
