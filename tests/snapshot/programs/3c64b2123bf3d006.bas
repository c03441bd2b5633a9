DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = TOTAL
DEF F2(P1) = P1
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
GOSUB 9000: WRITE ABS(NM(H2, H3)) ^ .5, -RND(N2), C + TOTAL
W1 = 0
WHILE W1 < 2
  D2 = 0
  DO UNTIL D2 >= 3 OR LOG10(ABS(A) + 1)
    IF SIN(X ^ 3) THEN ' block
      LET A$ = SA$(H4)
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      PRINT #FNO, S$ + SA$(H4); INSTR(NA(10), SA$(3), "3+a")
      WRITE #FNO, 9, HEX$(X MOD 100000)
      CLOSE #FNO
      OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF SGN(RND) MOD (ABS(N2) + 1) THEN
      OPEN "o", #5, "gen2.txt"
      PRINT #5, B$; TOTAL - N2
      CLOSE #5
      OPEN "I", #5, "gen2.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 5
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF INSTR(SIN((A) ^ 1), SA$(6), SA$(3)) THEN
      ON ABS(9. > B) MOD 4 GOSUB 9000, 9000, 9200
    ENDIF
    H2 = ABS(NOT .8) MOD 4: H3 = 0: NM(H2, H3) = Y * C AND Y MOD (ABS(A) + 1): H4 = ABS(TAND(TOTAL MOD 90)) MOD 7: SA$(H4) = SA$(1)
    D2 = D2 + 1
  LOOP
  PRINT SPACE$(C MOD 6) + (SA$(H4) + S$); SA$(0), LONG$
  W1 = W1 + 1
WEND
FNO = FREEFILE
OPEN "O", #FNO, "gen3.txt"
PRINT #FNO, A$; ASC(SA$(H4) + "x")
CLOSE #FNO
OPEN "A", FNO, "gen3.txt": PRINT #FNO, LOF(FNO): CLOSE
OPEN "I", #FNO, "gen3.txt"
WHILE NOT EOF(FNO)
  LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
WEND
CLOSE FNO
KILL "gen3.txt"
ON ABS(SQR(ABS(C))) MOD 4 GOSUB 9000, 9200, 9100
SWAP NAME$, S$
FOR I3 = 0 TO 2
  NA(6) = TAND(ABS(NA(2)) MOD 90): H1 = ABS((NOT NM(H2, H3)) - TOTAL) MOD 11: NA(H1) = INSTR(".2b0;z:", SA$(H4)): RESTORE: FOR R4 = 0 TO 4: READ NA(R4): NEXT R4
  IF RND(TIMER) THEN
    ON ABS(1.63 - TOTAL) MOD 4 GOSUB 9100, 9200, 9200
    C = (-F1(NM(ABS(A) MOD 4, H3), TIMER * Y)) MOD 997
    ON ABS(ERR) MOD 4 GOSUB 9000, 9000, 9100
  ELSEIF .9 < A THEN
    ON ABS(-("',Z" >= T$)) MOD 4 GOSUB 9000, 9000, 9000
  ELSEIF SIN(INT(F1(NOT TOTAL, A))) THEN LINE INPUT A$: A$ = LEFT$(A$, 9)
    ON ABS(NA(6) AND .5) MOD 4 GOSUB 9000, 9100, 9200
    ON ABS(3. - X) MOD 4 GOSUB 9200, 9200, 9000
  ELSE
  END IF
  X = C
NEXT I3
Y = ATN(TOTAL * TOTAL \ (ABS((A)) + 1))
RESTORE: READ S$, TOTAL
LET A = NM(H2, H3): SWAP NA(H1), X
ON ABS(-F1(TOTAL, RND(0))) MOD 4 GOSUB 9000, 9200, 9200
W5 = 0
WHILE W5 < 1 AND (82.96)
  PRINT B ; LEFT$(ENVIRON$("HOME"), 12): H2 = ABS(COS(X)) MOD 4: H3 = 2: NM(H2, H3) = ((-TOTAL) + N2 + (NOT C) / (ABS(TOTAL) + 1)) MOD 997
  ON ABS((-N2) - .8) MOD 4 GOSUB 9200, 9100, 9200
  ON ABS(INSTR(NA(10), NAME$, DATE$)) MOD 4 GOSUB 9100, 9000, 9100
  W5 = W5 + 1
WEND
GOTO 10000
10000
PRINT "done"
END
9000 IF 0.52 OR RND(0) THEN SWAP SA$(6), T$
  RETURN
9100 RESTORE: READ TOTAL
  D6 = 0
  DO
    ON ABS(ABS(RND(0))) MOD 4 GOSUB 9200, 9200, 9200
    H1 = ABS(LEFT$(LONG$, 58) < SA$(3)) MOD 11: NA(H1) = SIN(ATN(-N2 ^ 1) * C)
    FOR I7 = 3 TO 7
      FOR J8 = 1 TO 1
        OPEN "O", #9, "gen4.txt"
        PRINT #9, SA$(1); (7 + (-TOTAL))
        WRITE #9, NA(0), "?!)\6" + B$
        WRITE #9, COS(NM(H2, H3)), B$ + SA$(H4)
        CLOSE #9
        OPEN "A", 9, "gen4.txt": PRINT #9, LOF(9): CLOSE
        OPEN "I", #9, "gen4.txt"
        WHILE NOT EOF(9)
          LINE INPUT #9, NAME$: NAME$ = LEFT$(NAME$, 20)
        WEND
        CLOSE 9
        KILL "gen4.txt"
    NEXT J8, I7
    D6 = D6 + 1
  LOOP WHILE D6 < 2 AND INT(A)
  FOR I9 = 0 TO 0
    SWAP SA$(2), T$: Y = SIN((INT(NA(8))))
    IF SGN(-C) THEN
      OPEN "o", #1, "gen5.txt"
      WRITE #1, B - N2, STR$(NM(H2, H3))
      PRINT #1, "!b?693"; INSTR(NOT (-B), " ;", "")
      CLOSE #1
      OPEN "I", #1, "gen5.txt"
      INPUT #1, A$, S$: A$ = LEFT$(A$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 1
      KILL "gen5.txt"
    ELSE
      ON ABS(Y) MOD 4 GOSUB 9200, 9200, 9200
      ON ABS(A$ < "\B%2_4:") MOD 4 GOSUB 9200, 9200, 9200
    END IF
    NA(I9) = I9
  NEXT
  WRITE ":#"; B
  RETURN
9200 CLS
  IF ATN((X ^ 1)) THEN ' block
    IF SQR(ABS(A)) THEN
      PRINT USING "Total #|#"; C + 8, NM(H2, H3) > NA(1): PRINT USING "### ###x=\\ kg"; F1(3, C)
      OPEN "o", #9, "gen6.txt"
      WRITE #9, Y, B$ + "BBa\ ;'z"
      CLOSE #9
      OPEN "A", 9, "gen6.txt": PRINT #9, LOF(9): CLOSE
      OPEN "I", #9, "gen6.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE 9
      KILL "gen6.txt"
      WRITE SGN(VAL(B$)); LONG$; A$ + B$: RESTORE: READ B, A, B$
    END IF
    BEEP: SWAP Y, TOTAL
  ELSE
  END IF
  RETURN
