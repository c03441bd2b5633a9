DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = -((-NM(H2, H3)) \ (ABS(NM(H2, H3)) + 1) + B)
DEF F2(P1, P2, P3) = -((-NM(H2, H3)) = 9 + RND)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT
ON ABS(0) MOD 4 GOSUB 9100, 9000, 9100
ON ABS((B) >= (-B)) MOD 4 GOSUB 9000, 9100, 9000
PRINT STR$(3); STRING$(2, "b"); SQR(ABS(B))
B$ = STRING$(NA(5) MOD 5, ABS(N2) MOD 256)
NA(6) = -(TAND(C MOD 90) > (NM(H2, H3) >= 880)): REM "A a/": X = LOG10(ABS(-NA(3)) + 1)
SWAP S$, B$: SWAP T$, A$
ON ABS(SGN(X)) MOD 4 GOSUB 9100, 9000, 9000
ON ABS(RND) MOD 4 GOSUB 9100, 9100, 9100
LONG$ = ENVIRON$("NOVIKGEN0")
INPUT "Value"; B, S$
RESTORE: READ NAME$, B
PRINT "done"
END
9000 WRITE 1.41, STRING$(2, "z"), B$ + B$
  FOR I1 = 6 TO 2 STEP -2
    FOR J2 = 1 TO 2
      OPEN "w", #9, "gen1.txt"
      WRITE #9, "Z/xY,x" <> SA$(H4), "9z"
      PRINT #9, S$ + ""; LOG(ABS(X) + 1)
      CLOSE #9
      OPEN "I", #9, "gen1.txt"
      WHILE NOT EOF(9)
        LINE INPUT #9, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 9
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      Y = LEN(LEFT$(ENVIRON$("HOME"), 12))
  NEXT J2, I1
  ON ABS(N2 + 9.2) MOD 4 GOSUB 9100, 9100, 9100
  RETURN
9100 IF .5 THEN NA(3) = (NM(H2, H3) OR B) \ (ABS(X - Y) + 1)
  SWAP T$, B$
  FOR I3 = 0 TO 4
    FOR I4 = 0 TO 4
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      WRITE #FNO, N2 != (-TOTAL), SA$(H4)
      WRITE #FNO, NA(ABS(-X) MOD 11), SA$(1) + A$
      CLOSE #FNO
      OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, NAME$: NAME$ = LEFT$(NAME$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "O", #1, "gen3.txt"
      WRITE #1, (-(C <> NM(H2, H3))), LONG$
      PRINT #1, A$; B \ (ABS(C) + 1)
      WRITE #1, (-NA(2)) < NA(0), SA$(4)
      CLOSE #1
      OPEN "I", #1, "gen3.txt"
      INPUT #1, B$, NAME$: B$ = LEFT$(B$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 1
      ERR = 0: NAME "gen3.txt" AS "moved.txt": KILL "moved.txt"
      A = SIN(C ^ 1)
      OPEN "w", #2, "gen4.txt"
      PRINT #2, A$ + SA$(H4); LEFT$(LONG$, 71) <> SA$(H4)
      WRITE #2, (ERR), MID$(S$, 2.)
      WRITE #2, LOG(ABS(C) + 1), LONG$ + ""
      CLOSE #2
      OPEN "A", 2, "gen4.txt": PRINT #2, LOF(2): CLOSE
      OPEN "I", #2, "gen4.txt"
      WHILE NOT EOF(2)
        LINE INPUT #2, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 2
      ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
    NEXT I4
    H2 = ABS(NA(ABS(5.) MOD 11)) MOD 4: H3 = 3: NM(H2, H3) = (0.75 - NA(8)) MOD 997
    FOR I5 = 2 TO 5
      PRINT
      PRINT USING "\  \ kg"; T$ + "&'": RESTORE: READ TOTAL, N2, B$, X, B, S$
      NA(2) = ATN(VAL(STR$(C)) + LOG(ABS(NOT B) + 1)): H4 = ABS(-INSTR(A$, S$)) MOD 7: SA$(H4) = LEFT$(MID$(S$, NM(H2, H3)) + STRING$(5. MOD 5, ABS(NA(1)) MOD 256), 33)
    NEXT
    H2 = ABS(2.27 MOD (ABS(1) + 1)) MOD 4: H3 = 1: NM(H2, H3) = NA(0)
  NEXT I3
  PRINT USING "Total .## kg"; X, NOT .9, (X); -(A + Y);: REM " %2'A*5"
  RETURN
