DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = DOW(15, 1, ABS(TOTAL) MOD 500 + 1800) / (ABS(INSTR(A$, DATE$)) + 1)
DEF F2(P1, P2, P3) = NA(ABS(P1 / (ABS(2) + 1)) MOD 11)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(NA(8)) MOD 5 GOTO 10000, 10010, 10020
IF ABS(.3) ^ .5 THEN ' block
  PRINT USING "\  \x=#"; B$ + T$, 2.; LEFT$(COMMAND$, 6); C + NM(H2, H3): RESTORE: FOR R1 = 0 TO 1: READ NA(R1): NEXT R1
ELSEIF A THEN LONG$ = SPACE$(ABS(NOT (NOT .2) = N2) MOD 256)
  IF NM(H2, H3) THEN ERR = 0: KILL "nosuch6.txt"
ELSE
  FNO = FREEFILE
  OPEN "O", #FNO, "gen1.txt"
  WRITE #FNO, Y, A$ + A$
  PRINT #FNO, SA$(6) + "?b 6by"; SQR(ABS(NM(H2, H3)))
  CLOSE #FNO
  OPEN "I", #FNO, "gen1.txt"
  WHILE NOT EOF(FNO)
    LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
  WEND
  CLOSE FNO
  KILL "gen1.txt"
  RESTORE: READ TOTAL: PRINT USING "Total ####.|&|& kg"; -SIND(.9), STRING$(ABS(0) MOD 7, T$);
ENDIF
LONG$ = LEFT$(T$, -9)
10000 RESTORE: READ A$, Y
10010 PRINT USING "Total \  \"; T$ + ""
10020 RESTORE: FOR R2 = 0 TO 2: READ NA(R2): NEXT R2
A = ATN(-EXP(SIN(EXP(A MOD 40)) MOD 40))
RESTORE: FOR R3 = 0 TO 0: READ NA(R3): NEXT R3
GOSUB 9100
D4 = 0
DO WHILE D4 < 4 AND RND
  D5 = 0
  DO
    D5 = D5 + 1: IF D5 > 2 THEN EXIT DO
    PRINT NA(6); RIGHT$(T$, N2) + NAME$
    IF TIMER / (ABS(A) + 1) THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      PRINT #FNO, "7BBy"; Y + X
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF -SGN(X) THEN PRINT COS(FREEFILE) ; INSTR(Y, SA$(5), "a/");STRING$(1 MOD 5, ABS(Y) MOD 256)
      SWAP NA(H1), A
      ON ABS(RND MOD (ABS((993)) + 1)) MOD 4 GOSUB 9000, 9000, 9100
    ELSEIF N2 THEN
      FNO = FREEFILE
      OPEN "o", #FNO, "gen3.txt"
      PRINT #FNO, T$; B * A
      WRITE #FNO, X, HEX$(NM(H2, H3) MOD 100000)
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, A$, S$: A$ = LEFT$(A$, 20): S$ = RIGHT$(S$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
    END IF
  LOOP
  IF NM(H2, H3) MOD (ABS(-NA(3)) + 1) THEN 10030
  10030
  01004
  D4 = D4 + 1
LOOP
PRINT USING "\  \x=&_!"; T$ + ";X_/Y3y:", S$ + ""; SA$(2)
IF INSTR(NA(8), "Z??Y Y9", "021%x03") THEN 10050
ENVIRON "NOVIKGEN5=)"
10050
1006.5 C = C
10070 A = NOT (-(SIN(A ^ 1) - F2(NA(2), NM(H2, H3), RND(0))))
PRINT "done"
END
9000 RESTORE: FOR R7 = 0 TO 5: READ NA(R7): NEXT R7
  RETURN
9100 SWAP A, N2
  IF NA(8) THEN WRITE: WRITE TIME$: PRINT: BEEP
  H2 = ABS(CINT(A)) MOD 4: H3 = 4: NM(H2, H3) = ABS(RND(A)) ^ .5
  PRINT
  RETURN
