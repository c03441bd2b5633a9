DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(Y) MOD 4 GOSUB 9200, 9000, 9000
GOSUB 9100
FOR I1 = 3 TO 4
  ON ABS(Y) MOD 4 GOSUB 9100, 9100, 9000
  A = 8.99999999: LET N2 = TIMER
  IF SIN(EXP(N2 MOD 40)) THEN 10000
  10000
  10010
NEXT
GOTO 10020
IF (-0.46) ^ 3 THEN ' block
  Y = .9
  LONG$ = LEFT$("5:B#a1" + T$, C): PRINT USING "####.|&x=##.##"; -NA(ABS(X) MOD 11); SA$(1): NA(0) = ABS(TAND(1 MOD 90)) ^ .5
  FOR I2 = 5 TO 2 STEP -2
    FOR J3 = 1 TO 3
      ON ABS(NOT X) MOD 4 GOSUB 9200, 9000, 9000
      LINE INPUT NAME$: NAME$ = LEFT$(NAME$, 9)
  NEXT J3, I2
ELSEIF (NOT ((5) AND A)) * .1 THEN BEEP
  ON ABS(B \ (ABS(A) + 1)) MOD 4 GOSUB 9200, 9000, 9100
ELSE
  RESTORE: READ S$, TOTAL
  IF -.6 THEN
    PRINT USING "!_!"; T$; "1" + T$, "?zxB" + ""
    RESTORE: FOR R4 = 0 TO 2: READ NA(R4): NEXT R4
    ON ABS(-ABS(NM(H2, H3))) MOD 4 GOSUB 9100, 9200, 9000
  ELSEIF COS(A$ = SA$(2)) THEN
    RESTORE: FOR R5 = 0 TO 4: READ NA(R5): NEXT R5
    FOR I6 = 3 TO 1 STEP -.5
      ON ABS(5. - (NOT 4)) MOD 4 GOSUB 9200, 9200, 9000
      OPEN "w", #3, "gen1.txt"
      PRINT #3, LEFT$(NAME$, 82.47); 951. OR NA(10)
      WRITE #3, NA(3), SA$(4) + S$
      PRINT #3, HEX$(NA(1) MOD 100000); NOT ABS(32) ^ .5
      CLOSE #3
      OPEN "I", #3, "gen1.txt"
      WHILE NOT EOF(3)
        LINE INPUT #3, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 3
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    NEXT I6
  END IF
END IF
GOSUB 9000
10020 H4 = ABS(NOT N2) MOD 7: SA$(H4) = MID$(SPACE$(TOTAL MOD 6), -B, -RND)
H4 = ABS((FREEFILE)) MOD 7: SA$(H4) = S$
10030 SWAP NA(H1), N2
LET B = SIN(ABS(X - TOTAL))
D7 = 0
DO
  PRINT SIN(-TOTAL ^ 1)
  ON ABS(C) MOD 4 GOSUB 9000, 9000, 9100
  IF LEN(SA$(3)) THEN 01004
  01004
  D7 = D7 + 1
LOOP UNTIL D7 >= 2 OR LEN(SA$(H4))
IF ABS(NOT TOTAL) ^ .5 THEN
  PRINT
  IF 6.13 THEN NA(9) = NA(9)
  IF SA$(H4) >= NAME$ THEN
    H4 = ABS("/ya**" >= B$) MOD 7: SA$(H4) = LEFT$(MID$(S$, -X) + STR$(ERR), 18)
    W8 = 0
    WHILE W8 < 4 AND ASC(STR$(422))
      WRITE SA$(H4) + B$; 824; S$
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      WRITE #FNO, ERR, ")/(C" + TIME$
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, T$, T$: T$ = LEFT$(T$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen2.txt"
      W8 = W8 + 1
    WEND
    ON ABS((-NM(H2, H3)) - 9) MOD 4 GOSUB 9100, 9000, 9200
  ELSEIF ATN(EXP(INSTR(A, SA$(3), T$) MOD 40)) THEN
  ELSE RESTORE: READ T$, Y
    D9 = 0
    DO
      FNO = FREEFILE
      OPEN "w", #FNO, "gen3.txt"
      WRITE #FNO, SGN((TAN(B))), "" + SA$(H4)
      CLOSE #FNO
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      PRINT NAME$ ; (RND(0) AND B) ; X != .5
      SWAP N2, A
      D9 = D9 + 1
    LOOP WHILE D9 < 4 AND DOW(3, 1, ABS(TOTAL) MOD 500 + 1800)
    ERR = 0: KILL "nosuch5.txt"
  END IF
ELSEIF LEN(A$) THEN
  IF (NOT A) MOD (ABS(ERR) + 1) THEN B = 5.
ENDIF
PRINT "done"
END
9000 PRINT (-C) / (ABS(-N2) + 1);; ABS(NM(H2, H3)) ^ .5; NA(8)
  LONG$ = STRING$(2, "b")
  RETURN
9100 LONG$ = STRING$(255, "L")
  RETURN
9200 H1 = ABS(.5) MOD 11: NA(H1) = -DOW(7, 2, 2000) \ (ABS((-TOTAL) OR Y) + 1)
  W10 = 0
  WHILE W10 < 1 AND TOTAL - X
    A = MID$(DATE$, N2) < STR$(TOTAL)
    H2 = ABS(0 - .5) MOD 4: H3 = 2: NM(H2, H3) = N2
    PRINT -(Y + B), X MOD (ABS(Y) + 1)
    W10 = W10 + 1
  WEND
  RETURN
