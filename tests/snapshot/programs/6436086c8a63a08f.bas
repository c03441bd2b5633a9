DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
GOTO 10000
FOR I1 = 3 TO 3
  PRINT USING ".##|#x=####._!"; N2 + (-Y)
  FOR I2 = 3 TO 3
    GOSUB 9200: H4 = ABS(X) MOD 7: SA$(H4) = S$
  NEXT
NEXT
PRINT RIGHT$(B$, C); ABS(TOTAL)
D3 = 0
DO
  ON ABS(NM(H2, H3) - (NOT A)) MOD 4 GOSUB 9000, 9200, 9100
  PRINT MID$(SA$(2), X, N2)
  D3 = D3 + 1
LOOP UNTIL D3 >= 3 OR A
W4 = 0
WHILE W4 < 2
  FOR I5 = 2 TO 1 STEP (-1.5)
    FOR J6 = 1 TO 2
      OPEN "O", #1, "gen1.txt"
      PRINT #1, LEFT$(ENVIRON$("HOME"), 12); RND(0)
      WRITE #1, TOTAL + (B), LEFT$(ENVIRON$(TOTAL), 9)
      WRITE #1, -(391. < (-NM(H2, H3))), HEX$(TOTAL MOD 100000)
      CLOSE #1
      OPEN "A", 1, "gen1.txt": PRINT #1, LOF(1): CLOSE
      OPEN "I", #1, "gen1.txt"
      INPUT #1, B$, T$: B$ = LEFT$(B$, 20): T$ = RIGHT$(T$, 3)
      CLOSE 1
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      Y = -(LEN(B$) OR NA(7) - FREEFILE)
      ON ABS(5 / (ABS(RND) + 1)) MOD 4 GOSUB 9200, 9000, 9000
  NEXT J6, I5
  FOR I7 = 1 TO 1
    GOSUB 9200
    RESTORE: READ NAME$, C
    SWAP S$, A$: WRITE T$, SA$(H4) + "2(ZZC6": LINE INPUT B$: B$ = LEFT$(B$, 9): H4 = ABS(NM(H2, H3)) MOD 7: SA$(H4) = S$
    FNO = FREEFILE
    OPEN "O", #FNO, "gen2.txt"
    WRITE #FNO, NOT EXP(B MOD 40), SPACE$(NA(10) MOD 6)
    WRITE #FNO, B + NM(H2, H3), NAME$ + ""
    PRINT #FNO, SA$(H4) + NAME$; Y
    CLOSE #FNO
    OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
    OPEN "I", #FNO, "gen2.txt"
    INPUT #FNO, S$, B$: S$ = LEFT$(S$, 20): B$ = RIGHT$(B$, 3)
    CLOSE FNO
    KILL "gen2.txt"
  NEXT
  PRINT USING "##.##_!"; INSTR(3.18, B$, SA$(3)); -NA(ABS(Y) MOD 11); TAND((N2) MOD 90)
  W4 = W4 + 1
WEND
ON ABS(.9) MOD 3 GOTO 10030
PRINT: ' a comment
W8 = 0
WHILE W8 < 3 AND SQR(ABS(B))
  A = -ATN(VAL(SA$(6)))
  GOTO 01004
  01004 PRINT;
  W8 = W8 + 1
WEND
NA(1) = TAN(A) MOD 997
IF 3 - A THEN
  GOSUB 9100
  GOTO 10050
  10050 H2 = ABS(SGN(NOT B)) MOD 4: H3 = 4: NM(H2, H3) = SQR(ABS(TAND(A MOD 90)))
  1006.5
  10070 PRINT TIMER MOD (ABS(NM(H2, H3)) + 1);
ELSEIF NA(10) \ (ABS(2) + 1) / (ABS(RND) + 1) THEN N2 = DOW(15, 4, 1)
ELSE
END IF
RESTORE: FOR R9 = 0 TO 5: READ NA(R9): NEXT R9
WRITE LONG$, ABS(NM(H2, H3)) ^ .5: RESTORE: FOR R10 = 0 TO 3: READ NA(R10): NEXT R10: PRINT USING "Total ####.x=####."; CINT(Y): PRINT STRING$(2, "b")
ON ABS(ABS(.6) ^ .5) MOD 4 GOSUB 9200, 9000, 9100
IF COS(C) THEN
  C = ATN(A * X / (ABS(ABS(-NM(H2, H3)) ^ .5) + 1))
  ON ABS(SIND(N2)) MOD 4 GOSUB 9100, 9100, 9100
ELSEIF LOG10(ABS(Y) + 1) THEN
  W11 = 0
  WHILE W11 < 2
    PRINT USING "\  \|##.## kg"; LONG$, RND(0); A$
    PRINT;: CLS: C = SGN(VAL(T$))
    D12 = 0
    DO
      FNO = FREEFILE
      OPEN "O", #FNO, "gen3.txt"
      PRINT #FNO, SA$(H4) + B$; 362
      PRINT #FNO, "" + ""; 989 >= 1.65
      CLOSE #FNO
      OPEN "A", FNO, "gen3.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen3.txt"
      INPUT #FNO, T$, B$: T$ = LEFT$(T$, 20): B$ = RIGHT$(B$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      D12 = D12 + 1
    LOOP WHILE D12 < 3 AND C \ (ABS(NOT .3) + 1)
    W11 = W11 + 1
  WEND
  IF SA$(H4) = LEFT$(LONG$, 84) THEN H1 = ABS(7. + N2) MOD 11: NA(H1) = SGN((-A) - TAN(TOTAL) MOD 997)
ENDIF
10000
10010
10020 H4 = ABS(A ^ 1 MOD 997) MOD 7: SA$(H4) = SPACE$(C MOD 6)
10030 PRINT LEFT$(SA$(H4), N2) + (SA$(H4) + ""), N2 ^ 3 MOD 997 ; STRING$(2, "b") + SA$(3);
PRINT "done"
END
9000 SWAP NAME$, A$
  RETURN
9100 C = N2
  PRINT: H2 = ABS(SGN(NA(0))) MOD 4: H3 = 4: NM(H2, H3) = 6
  ON ABS(NOT DOW(10, 11, 2000)) MOD 4 GOSUB 9200, 9200, 9200
  NAME$ = LEFT$(ENVIRON$("HOME"), 12)
  RETURN
9200 PRINT USING "Total ! kg"; A$ + SA$(1), RTRIM$(SA$(3)), UCASE$(LONG$); DATE$;
  IF INSTR(C, T$, "(330B") THEN
    GOTO 10080
    10080 H2 = ABS(NA(8)) MOD 4: H3 = 1: NM(H2, H3) = TAND(Y MOD 90)
    10090
    10100 PRINT USING "Total # _# &|##.##_!"; C - ERR, MID$("1!1*1", N2)
  ELSEIF LEN("C7") ^ 2 THEN
  END IF
  RETURN
