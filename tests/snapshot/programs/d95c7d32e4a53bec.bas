DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = SGN(LEN(SA$(H4)) - P1 \ (ABS(NA(7)) + 1))
DEF F2(P1, P2, P3) = SGN((-A) - P3) / (ABS(NOT P2 - NM(H2, H3)) + 1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT -(NM(H2, H3) + NM(H2, H3))
SWAP NA(H1), C
PRINT
FOR I1 = 0 TO 4
  H4 = ABS(B >= X) MOD 7: SA$(H4) = SA$(1)
  IF X + B THEN
    FNO = FREEFILE
    OPEN "O", #FNO, "gen1.txt"
    PRINT #FNO, STRING$(ABS(TOTAL) MOD 7, T$); -INSTR(C, A$, SA$(3))
    CLOSE #FNO
    OPEN "I", #FNO, "gen1.txt"
    INPUT #FNO, T$, S$: T$ = LEFT$(T$, 20): S$ = RIGHT$(S$, 3)
    CLOSE FNO
    ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    FNO = FREEFILE
    OPEN "w", #FNO, "gen2.txt"
    PRINT #FNO, SA$(3) + "13)"; INSTR(NA(0), "0C*A9:;", "c'aA")
    WRITE #FNO, N2 <= RND, "b9a*"
    CLOSE #FNO
    OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
    OPEN "I", #FNO, "gen2.txt"
    INPUT #FNO, S$, NAME$: S$ = LEFT$(S$, 20): NAME$ = RIGHT$(NAME$, 3)
    CLOSE FNO
    ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    H1 = ABS(INSTR("3Z)#'.#", T$)) MOD 11: NA(H1) = NA(9)
  END IF
  IF -NA(2) THEN ERR = 0: KILL "nosuch6.txt"
NEXT
IF 4.60 OR 0.10 THEN 10000
ERR = 0: SHELL "false": RESTORE: FOR R2 = 0 TO 3: READ NA(R2): NEXT R2
IF N2 THEN ' block
  NA(3) = SGN(SA$(H4) < S$)
ELSEIF (F2(-TOTAL, 796, NA(0)) - (ERR AND (-19.52))) MOD 997 THEN H2 = ABS(N2 MOD (ABS(B) + 1)) MOD 4: H3 = 0: NM(H2, H3) = NM(H2, H3)
  IF 306 OR A THEN
    LET C = (2. + 79.83) ^ 2
  ELSEIF C THEN IF C \ (ABS(-B) + 1) THEN SWAP SA$(2), B$
    WRITE SA$(H4), RND(C)
  ELSEIF F1(SA$(H4) <> A$) THEN IF LEN(NAME$) THEN TOTAL = NA(4)
  END IF
END IF
10000 PRINT
LINE INPUT B$: B$ = LEFT$(B$, 9): IF -N2 THEN PRINT USING ".##_!"; TOTAL AND Y;
CLS: LONG$ = STRING$(255, "L")
IF B \ (ABS(NA(5)) + 1) THEN PRINT
RANDOMIZE NA(ABS(N2) MOD 11)
IF 6. / (ABS(NOT .5) + 1) THEN
  A = 1.66666666
  H2 = ABS((A \ (ABS(B) + 1))) MOD 4: H3 = 3: NM(H2, H3) = NM(H2, H3)
  IF 3 THEN
    PRINT USING "####. \\ _# .## kg"; F2(N2, NA(10), NOT 848); MID$(S$, N2, TOTAL): IF NA(2) <> (-X) THEN N2 = -ABS(INSTR(NA(4), "c8", SA$(4))) ^ .5: IF NM(ABS(Y) MOD 4, H3) THEN PRINT USING "Total .## _# ###"; TOTAL / (ABS(RND) + 1); SGN(TAN(B)), (N2) - N2; 449.43 MOD (ABS((TOTAL)) + 1): A$ = MID$(NAME$, RND, N2)
  ELSE
    H2 = ABS(NA(10)) MOD 4: H3 = 1: NM(H2, H3) = CINT(NA(7)) < (SA$(2) <> SA$(3))
  END IF
ELSEIF TOTAL THEN PRINT
ELSEIF TOTAL AND RND(.1) THEN ERR = 0: SHELL "false"
  PRINT
ELSE
  IF (-X) <= 1.53 THEN
    D3 = 0
    DO WHILE D3 < 2 AND (-A) \ (ABS(1) + 1)
      OPEN "O", #4, "gen3.txt"
      WRITE #4, 6 OR A, B$ + "C?8b#0y7"
      PRINT #4, A$ + SA$(H4); 485
      PRINT #4, SA$(H4) + S$; RND
      CLOSE #4
      OPEN "I", #4, "gen3.txt"
      INPUT #4, B$, S$: B$ = LEFT$(B$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 4
      KILL "gen3.txt"
      D3 = D3 + 1
    LOOP
  ELSEIF ERR \ (ABS(INSTR(SA$(H4), "")) + 1) THEN
  ELSEIF (-LEN("5\Z!_b+Z")) \ (ABS(TAND(RND(0) MOD 90)) + 1) THEN
  ELSE
  END IF
  IF Y THEN
    LINE INPUT B$: B$ = LEFT$(B$, 9)
    PRINT SA$(4) + SPACE$(N2 MOD 6), STR$(N2), 864
  ELSEIF ATN(((Y) ^ 2)) THEN H2 = ABS(3 / (ABS(N2) + 1)) MOD 4: H3 = 2: NM(H2, H3) = NOT (5.35) \ (ABS(RND) + 1) MOD (ABS(5 < X) + 1)
    OPEN "o", #8, "gen4.txt"
    PRINT #8, LEFT$(ENVIRON$(TOTAL), 9); B <> Y
    CLOSE #8
    OPEN "A", 8, "gen4.txt": PRINT #8, LOF(8): CLOSE
    OPEN "I", #8, "gen4.txt"
    WHILE NOT EOF(8)
      LINE INPUT #8, S$: S$ = LEFT$(S$, 20)
    WEND
    CLOSE 8
    ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
  ELSE
  END IF
ENDIF
X = TAND(A MOD 90) - INSTR("84;ZC6%", SA$(0))
IF NA(9) + N2 THEN LONG$ = SPACE$(ABS(-F2(.3, N2, (6))) MOD 256)
H1 = ABS(NM(H2, H3)) MOD 11: NA(H1) = 6.
10010
10020
PRINT "done"
END
