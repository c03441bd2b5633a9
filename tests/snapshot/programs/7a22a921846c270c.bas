DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
N2 = -ABS(NOT X) ^ .5: H4 = ABS(LEN(NAME$)) MOD 7: SA$(H4) = "Z8B%B"
H1 = ABS(-("-xy85&" <> LEFT$(LONG$, 90))) MOD 11: NA(H1) = -NA(4)
INPUT "Value"; Y, B$
SWAP X, X
IF INT(.5) THEN
  INPUT "Value"; C, S$
  FOR I1 = 4 TO 1 STEP -1
    FOR J2 = 1 TO 2
      ON ABS(ABS(Y)) MOD 4 GOSUB 9000, 9000, 9000
      OPEN "O", #2, "gen1.txt"
      PRINT #2, SA$(5); SGN(NA(8) ^ 1)
      PRINT #2, LEFT$(SA$(2), TOTAL); RND((X))
      WRITE #2, -N2, LEFT$(ENVIRON$(X), 9)
      CLOSE #2
      OPEN "I", #2, "gen1.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  NEXT J2, I1
  LONG$ = SPACE$(ABS(TOTAL != TOTAL) MOD 256): INPUT "Value"; TOTAL, A$
ELSEIF -NM(H2, H3) MOD (ABS(LOG10(ABS(N2) + 1)) + 1) THEN
END IF
IF NOT LOG(ABS(8.) + 1) THEN
  ON ABS((SQR(ABS(B)))) MOD 4 GOSUB 9000, 9000, 9000
  WRITE NAME$ + SA$(0): PRINT USING "Total ### _# \\ _# &"; (-TOTAL) \ (ABS((Y)) + 1); STRING$(2, "z"); "", ATN(TAN(C));
  W3 = 0
  WHILE W3 < 1 AND RND + .9
    W4 = 0
    WHILE W4 < 3 AND (NOT 9 - RND(0))
      WRITE S$; NAME$ < ""
      GOTO 10000
      10000 LONG$ = SPACE$(ABS(NM(H2, H3)) MOD 256)
      10010
      10020
      W4 = W4 + 1
    WEND
    H4 = ABS(-FIX(NA(3))) MOD 7: SA$(H4) = OCT$(.5 MOD 100000)
    T$ = A$
    W3 = W3 + 1
  WEND
ELSEIF ABS(3.19 MOD (ABS(NM(H2, H3)) + 1)) THEN BEEP
ELSE
  IF 8 THEN 10030
  10030
  01004 A = 2.55555555
  10050 SWAP NAME$, S$
END IF
ENVIRON "NOVIKGEN4=_?)"
LET NAME$ = "" + SA$(H4) + ""
ON ABS(ABS(B)) MOD 4 GOSUB 9000, 9000, 9000
PRINT T$ + " " + S$ ; RND \ (ABS(X) + 1)
ON ABS((-C) - TOTAL) MOD 4 GOSUB 9000, 9000, 9000
W6 = 0
WHILE W6 < 1
  BEEP
  D7 = 0
  DO WHILE D7 < 4 AND NA(6)
    ON ABS(B / (ABS(B) + 1)) MOD 4 GOSUB 9000, 9000, 9000
    ON ABS(ASC("Z" + "x")) MOD 4 GOSUB 9000, 9000, 9000
    D7 = D7 + 1
  LOOP
  W6 = W6 + 1
WEND
FOR I8 = 2 TO 2
  PRINT USING "\\|&x=####._!"; SA$(H4) + "cB3", S$ + S$, ABS(A)
  ON ABS(.8 / (ABS(B) + 1)) MOD 4 GOSUB 9000, 9000, 9000
  H4 = ABS(ERR / (ABS(-NA(9)) + 1)) MOD 7: SA$(H4) = "/9": H2 = ABS(FREEFILE - B) MOD 4: H3 = 1: NM(H2, H3) = NA(7)
  D9 = 0
  DO UNTIL D9 >= 2 OR C
    PRINT NOT (-NM(ABS(0.) MOD 4, H3));S$: PRINT B$
    ON ABS(Y / (ABS(X) + 1)) MOD 4 GOSUB 9000, 9000, 9000
    ON ABS(4 / (ABS(-NA(6)) + 1)) MOD 4 GOSUB 9000, 9000, 9000
    D9 = D9 + 1
  LOOP
NEXT
GOSUB 9000
PRINT "done"
END
9000 PRINT (-NM(H2, H3)) - RND;; STRING$(C MOD 5, ABS(N2) MOD 256)
  H1 = ABS(SGN(RND)) MOD 11: NA(H1) = ABS(NM(H2, H3)) \ (ABS(ATN(C ^ 2)) + 1)
  PRINT: ' a comment: RESTORE: READ S$, Y
  ON ABS(NA(ABS(TOTAL) MOD 11)) MOD 3 GOTO 1006.5
  1006.5 IF ABS(TOTAL) THEN SWAP S$, NAME$
  RETURN
