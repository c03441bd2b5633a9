DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = SGN(EXP(N2 MOD 40))
DEF F2(P1, P2, P3) = 7.34
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
A = SIN((-N2) / (ABS(C) + 1) + LEN(""))
ON ABS(SQR(ABS(X))) MOD 4 GOSUB 9100, 9000, 9000
ON ABS(-INT(NA(7))) MOD 4 GOSUB 9000, 9100, 9100
PRINT
IF CINT(X) THEN
  ERR = 0: SHELL "false"
  ERR = 0: SHELL "exit 3": PRINT B; "A0" >= "#0(2X7*1": PRINT USING "\\x=.## \\_!"; SA$(5) + T$; FIX((Y)), SA$(H4) + ""; SA$(H4);
  PRINT B$; -LOG(ABS(N2) + 1),: LONG$ = ENVIRON$("NOVIKGEN2")
ELSEIF .4 THEN B = NA(9) \ (ABS(6. - TOTAL) + 1)
  ON ABS(X) MOD 4 GOSUB 9100, 9000, 9000
  GOSUB 9100: H1 = ABS(-Y) MOD 11: NA(H1) = N2
ELSEIF NM(H2, H3) THEN
ELSE
  ON ABS(NOT ABS(NM(H2, H3))) MOD 4 GOSUB 9000, 9100, 9000
ENDIF
PRINT USING "Total ##.##_!"; "y884C" = B$
IF INSTR(SA$(H4), S$) THEN WRITE
W1 = 0
WHILE W1 < 1
  W2 = 0
  WHILE W2 < 1 AND NA(8) MOD (ABS(RND) + 1)
    D3 = 0
    DO
      D3 = D3 + 1: IF D3 > 2 THEN EXIT DO
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      PRINT #FNO, LEFT$(ENVIRON$(-Y), 9); RND(NM(H2, H3))
      CLOSE #FNO
      OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, T$, S$: T$ = LEFT$(T$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      Y = SGN((-ATN(X)) + F1(X, -NM(H2, H3), C))
      OPEN "w", #7, "gen2.txt"
      PRINT #7, STRING$(ABS(C) MOD 7, ""); DOW(16, 7, 1)
      WRITE #7, X * A, SA$(H4) + ","
      CLOSE #7
      OPEN "A", 7, "gen2.txt": PRINT #7, LOF(7): CLOSE
      OPEN "I", #7, "gen2.txt"
      INPUT #7, A$, B$: A$ = LEFT$(A$, 20): B$ = RIGHT$(B$, 3)
      CLOSE 7
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    LOOP
    ON ABS(SIN(EXP(TOTAL MOD 40))) MOD 4 GOSUB 9100, 9000, 9100
    GOSUB 9000
    W2 = W2 + 1
  WEND
  W1 = W1 + 1
WEND
IF (NM(ABS(4.) MOD 4, H3)) THEN
  IF (.7) AND C THEN H4 = ABS(N2 + N2) MOD 7: SA$(H4) = STRING$(2, "z")
ELSE
ENDIF
ON ABS(F1(TOTAL, X, FREEFILE)) MOD 4 GOSUB 9100, 9000, 9100
W4 = 0
WHILE W4 < 3
  FOR I5 = 3 TO 3
    ON ABS(C) MOD 4 GOSUB 9000, 9000, 9100
    NA(8) = ATN(TAN(-RND)) MOD (ABS(NOT Y * NM(H2, H3)) + 1)
  NEXT I5
  GOSUB 9100: A = F1(B, NM(ABS(3.) MOD 4, H3), -N2) MOD 997
  N2 = (SGN(A - FREEFILE))
  W4 = W4 + 1
WEND
LINE INPUT NAME$: NAME$ = LEFT$(NAME$, 9): A = 9.88888888
ENVIRON "NOVIKGEN5=+! ?#;'+"
H2 = ABS(SIN(TOTAL ^ 1)) MOD 4: H3 = 3: NM(H2, H3) = TOTAL
PRINT "done"
END
9000 PRINT;
  PRINT NA(9) >= X;LEFT$(COMMAND$, 6);-ABS(C) ^ .5
  RETURN
9100 IF (FREEFILE) AND NM(H2, H3) THEN PRINT USING "####.x=! _# ##.##"; TAND(TOTAL MOD 90)
  FNO = FREEFILE
  OPEN "O", #FNO, "gen3.txt"
  PRINT #FNO, LEFT$(ENVIRON$("HOME"), 12); LEN(T$)
  CLOSE #FNO
  OPEN "I", #FNO, "gen3.txt"
  INPUT #FNO, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
  CLOSE FNO
  ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
  REM "": H2 = ABS(SGN(-NA(7) ^ 2)) MOD 4: H3 = 2: NM(H2, H3) = N2
  IF (CINT(FREEFILE)) THEN
    IF .1 - N2 THEN ' block
      FNO = FREEFILE
      OPEN "o", #FNO, "gen4.txt"
      PRINT #FNO, T$ + "X1+304"; NM(H2, H3) <= Y
      PRINT #FNO, SA$(H4); ERR - NA(9)
      CLOSE #FNO
      OPEN "I", #FNO, "gen4.txt"
      INPUT #FNO, NAME$, NAME$: NAME$ = LEFT$(NAME$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      NAME$ = LEFT$(RIGHT$(LONG$, N2), 30): N2 = NA(4)
    ELSEIF RND THEN
      REM "9 Xa\-7": LINE INPUT T$: T$ = LEFT$(T$, 9)
    ELSE
      OPEN "o", #2, "gen5.txt"
      WRITE #2, ASC(A$ + "x"), "'1Y)yb*"
      WRITE #2, N2 * (-RND), RIGHT$(NAME$, (RND))
      PRINT #2, STRING$(2, "a"); 3 - B
      CLOSE #2
      OPEN "I", #2, "gen5.txt"
      INPUT #2, A$, NAME$: A$ = LEFT$(A$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 2
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    ENDIF
    D7 = 0
    DO
      D7 = D7 + 1: IF D7 > 2 THEN EXIT DO
      IF (X / (ABS(9.28) + 1)) THEN PRINT
      PRINT STRING$(2, "a")
    LOOP
    H1 = ABS(NOT 2.) MOD 11: NA(H1) = B
  ELSEIF NA(7) THEN IF -LEN(SA$(H4)) THEN H4 = ABS(ABS(A) ^ .5) MOD 7: SA$(H4) = STRING$(2, "a")
    PRINT SA$(H4)
  ELSEIF NA(6) <> B / (ABS(A) + 1) THEN
  ELSE
    PRINT USING "Total \\ _# ####.|\\_!"; B$, NM(H2, H3) - Y: IF C - NA(2) THEN PRINT TOTAL;; S$ + "" + SA$(H4), S$ = A$
  END IF
  RETURN
