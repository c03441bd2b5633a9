DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = ("zA(b%" = SA$(H4)) + (NOT 8)
DEF F2(P1) = (8.25)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(NA(1)) MOD 4 GOSUB 9000, 9000, 9000
H4 = ABS(N2) MOD 7: SA$(H4) = CHR$(ABS(N2) MOD 256)
ON ABS((NA(3) MOD (ABS(A) + 1))) MOD 4 GOSUB 9000, 9000, 9000
D1 = 0
DO
  D2 = 0
  DO WHILE D2 < 2 AND SQR(ABS(-843))
    D3 = 0
    DO
      FNO = FREEFILE
      OPEN "w", #FNO, "gen1.txt"
      WRITE #FNO, NA(ABS(-C) MOD 11), CHR$(ABS(101.47) MOD 256)
      PRINT #FNO, LEFT$(NAME$, NOT NA(4)); (SA$(5) = "/")
      PRINT #FNO, ""; FIX(B)
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      D3 = D3 + 1
    LOOP UNTIL D3 >= 1 OR SGN(A)
    ON ABS(-(1 OR NA(5))) MOD 4 GOSUB 9000, 9000, 9000
    D2 = D2 + 1
  LOOP
  ON ABS(NA(7)) MOD 4 GOSUB 9000, 9000, 9000
  D1 = D1 + 1
LOOP WHILE D1 < 2 AND A
ON ABS(NM(H2, H3) MOD (ABS(N2) + 1)) MOD 4 GOSUB 9000, 9000, 9000
NA(6) = SGN(-202) >= (-(LEFT$(LONG$, 37) = NAME$)): PRINT USING "Total !_!"; LTRIM$(SA$(H4)); S$ + A$
ON ABS(FREEFILE) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(4 != (-A)) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(LOG(ABS(C) + 1)) MOD 4 GOSUB 9000, 9000, 9000
NA(5) = NM(ABS(Y) MOD 4, H3)
PRINT "done"
END
9000 IF NM(H2, H3) THEN H4 = ABS((NOT C) + NA(4)) MOD 7: SA$(H4) = RIGHT$(A$, TIMER)
  IF RND(.3) THEN ' block
    IF RND THEN
      REM "y-": PRINT USING "! _# ! _# .##_!"; RTRIM$(LONG$); HEX$(B MOD 100000)
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      WRITE #FNO, NA(10) + C, SA$(3)
      PRINT #FNO, "2." + SA$(H4); -(SA$(H4) < S$)
      PRINT #FNO, OCT$((NOT TOTAL) MOD 100000); NOT NA(ABS(A) MOD 11)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE FNO
      KILL "gen2.txt"
      OPEN "w", #3, "gen3.txt"
      PRINT #3, SA$(H4); N2
      PRINT #3, LEFT$(COMMAND$, 6); Y + X
      CLOSE #3
      OPEN "I", #3, "gen3.txt"
      INPUT #3, A$, A$: A$ = LEFT$(A$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 3
      KILL "gen3.txt"
    ELSEIF NOT 541 THEN NA(1) = NA(ABS(NM(H2, H3)) MOD 11)
      RESTORE: READ NAME$, C
    ELSEIF NM(ABS(LOG10(ABS(FREEFILE) + 1)) MOD 4, H3) THEN
    END IF
    IF -TOTAL THEN
      FNO = FREEFILE
      OPEN "w", #FNO, "gen4.txt"
      PRINT #FNO, SA$(5) + SA$(H4); -4. ^ 3
      WRITE #FNO, Y, HEX$(TOTAL MOD 100000)
      PRINT #FNO, A$ + "22"; VAL(STR$(TOTAL))
      CLOSE #FNO
      OPEN "A", FNO, "gen4.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen4.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "O", #3, "gen5.txt"
      PRINT #3, "yc+2 X!"; NM(ABS(2.48) MOD 4, H3)
      WRITE #3, Y, A$ + T$
      CLOSE #3
      OPEN "I", #3, "gen5.txt"
      INPUT #3, A$, S$: A$ = LEFT$(A$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 3
      ERR = 0: NAME "gen5.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF B < 2 = DOW(1, 2, 9999) THEN LONG$ = SPACE$(ABS(SGN(TAN(775))) MOD 256)
    ELSE
    ENDIF
    WRITE OCT$(Y MOD 100000); NA(0) * C, 885.86 - TOTAL
  ELSEIF -36. THEN
    H2 = ABS(B <> (-1.2)) MOD 4: H3 = 4: NM(H2, H3) = ABS(545.) ^ .5: LONG$ = STRING$(255, "L")
  ELSEIF A OR 7. THEN
  END IF
  RETURN
