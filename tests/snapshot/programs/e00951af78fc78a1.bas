DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF TAND(NA(4) MOD 90) THEN
  IF ATN(1) THEN 10000
  H2 = ABS(C) MOD 4: H3 = 2: NM(H2, H3) = ABS(C = (NOT NM(H2, H3))) ^ .5
  TOTAL = Y
  10000
ENDIF
IF ABS(2.) THEN SWAP A$, S$
FOR I1 = 2 TO 3
  NA(5) = -NM(H2, H3)
  PRINT A$ + A$;; "*y%?#"
NEXT I1
H1 = ABS(.3 MOD (ABS(4) + 1)) MOD 11: NA(H1) = (NM(ABS((RND)) MOD 4, H3) + ABS(7)) MOD 997
W2 = 0
WHILE W2 < 1
  RESTORE: READ Y, TOTAL, B
  W2 = W2 + 1
WEND
IF ABS(TOTAL) THEN ' block
  D3 = 0
  DO
    D3 = D3 + 1: IF D3 > 2 THEN EXIT DO
    FOR I4 = 4 TO 0 STEP (-1.5)
      ON ABS(8. ^ 2) MOD 4 GOSUB 9000, 9000, 9000
    NEXT I4
    ON ABS((NM(H2, H3)) - TOTAL) MOD 4 GOSUB 9000, 9000, 9000
    ON ABS(A) MOD 4 GOSUB 9000, 9000, 9000
  LOOP
END IF
H4 = ABS(FIX(B)) MOD 7: SA$(H4) = LEFT$(LONG$, 6): WRITE HEX$((NOT .8) MOD 100000)
RESTORE: READ X
B = SGN(NAME$ < LEFT$(LONG$, 14))
ON ABS(ASC(B$ + "x")) MOD 4 GOSUB 9000, 9000, 9000
PRINT "done"
END
9000 LONG$ = STRING$(255, "L")
  GOTO 10010
  IF 2. - 5 THEN
    N2 = X
    IF LEN(SA$(H4)) THEN
      SWAP NA(H1), Y
      H4 = ABS(1.49 - C) MOD 7: SA$(H4) = "a_B!a#\X"
      H1 = ABS(ABS(NA(2))) MOD 11: NA(H1) = NOT 5 + NM(H2, H3) - ABS(TOTAL) ^ .5
    ELSEIF ATN(VAL(NAME$)) THEN
      OPEN "w", #5, "gen1.txt"
      WRITE #5, 9., MID$(SA$(3), 906.25, RND(0))
      WRITE #5, NOT ERR = ERR, "/x#CY:" + NAME$
      PRINT #5, SA$(H4); SGN((-NM(H2, H3)) ^ 1)
      CLOSE #5
      OPEN "A", 5, "gen1.txt": PRINT #5, LOF(5): CLOSE
      OPEN "I", #5, "gen1.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 5
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
    ELSE
      LONG$ = STRING$(255, "L")
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      WRITE #FNO, -(NM(H2, H3) + B), "a9;_/_" + ".7%c.?"
      CLOSE #FNO
      OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, B$, A$: B$ = LEFT$(B$, 20): A$ = RIGHT$(A$, 3)
      CLOSE FNO
      KILL "gen2.txt"
    END IF
    FOR I5 = 1 TO 4
      OPEN "O", #6, "gen3.txt"
      PRINT #6, "_(.-75" + ""; NA(6) + (-FREEFILE)
      WRITE #6, RND(C), "x" + "2x#"
      PRINT #6, A$ + S$; 1
      CLOSE #6
      OPEN "A", 6, "gen3.txt": PRINT #6, LOF(6): CLOSE
      OPEN "I", #6, "gen3.txt"
      INPUT #6, S$, A$: S$ = LEFT$(S$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 6
      KILL "gen3.txt"
      WRITE -ABS(Y): IF EXP(NM(H2, H3) MOD 40) MOD 997 THEN PRINT A$ + MID$(A$, (NA(1)), TOTAL);SGN(VAL(NAME$));
      PRINT SA$(4), N2,
      PRINT USING "####."; NOT A - (-NM(H2, H3)); ABS(375) ^ .5
    NEXT
  ELSEIF EXP(ABS(X) MOD 40) MOD 997 THEN
    PRINT RIGHT$(LONG$, NA(6)) ; STRING$(ABS(A) MOD 7, NAME$) ; NOT NM(H2, H3) * B
    IF NM(H2, H3) * 5.20 THEN ' block
      GOTO 10020
      OPEN "w", #2, "gen4.txt"
      PRINT #2, TRIM$("A9C"); C
      PRINT #2, LONG$; -Y * N2
      CLOSE #2
      OPEN "I", #2, "gen4.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 2
      KILL "gen4.txt"
      H1 = ABS(NOT 382 \ (ABS(387) + 1)) MOD 11: NA(H1) = SGN((VAL(STR$(-9)) + N2))
      10020 LET C = ABS(ASC(SA$(H4) + "x"))
    ELSEIF (NOT ABS(NA(1)) ^ .5) * RND(0) THEN
      IF N2 ^ 2 MOD 997 THEN 10030
      PRINT USING "#_!"; RND; TOTAL = Y, -8
      10030
      01004 LONG$ = ENVIRON$("NOVIKGEN0")
      10050
    ELSEIF STR$(NA(5)) >= "1197)" THEN IF (C) THEN NAME$ = HEX$(N2 MOD 100000) + STRING$(RND(0) MOD 5, ABS(N2) MOD 256)
    END IF
  ELSE
    D6 = 0
    DO
      D6 = D6 + 1: IF D6 > 4 THEN EXIT DO
      NA(2) = SGN((C \ (ABS(X) + 1)) ^ 1)
      ON ABS(ABS(X) ^ .5) MOD 3 GOTO 1006.5
      1006.5 PRINT USING "Total \\ _# ##.## ##.## kg"; LONG$
    LOOP
  ENDIF
  10010 PRINT S$
  RETURN
