DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = (N2 + (NOT P1)) - (NM(H2, H3) MOD (ABS(P2) + 1))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
H2 = ABS(N2) MOD 4: H3 = 1: NM(H2, H3) = ATN(TAND(NM(H2, H3) MOD 90) + X)
SWAP NA(H1), B: H2 = ABS(LEN(TIME$)) MOD 4: H3 = 0: NM(H2, H3) = X
IF (-NM(H2, H3)) - C THEN RESTORE: READ A, B, N2, B$
PRINT .2, TAND((-Y) MOD 90)
SWAP SA$(6), A$
H2 = ABS(486.59) MOD 4: H3 = 4: NM(H2, H3) = (NOT 275) <> NM(H2, H3) = (-(1 + NA(1))): TOTAL = NA(4) / (ABS(A) + 1) <= (NOT .9 <> ERR): LONG$ = SPACE$(ABS(INSTR(X, " /", NAME$)) MOD 256): NA(9) = Y
PRINT "++x4"; TRIM$(T$): A$ = S$
W1 = 0
WHILE W1 < 2 AND NA(6) <> 6.
  W2 = 0
  WHILE W2 < 3
    PRINT USING ".## kg"; C, RND - TOTAL;: LONG$ = STRING$(255, "L")
    W2 = W2 + 1
  WEND
  W1 = W1 + 1
WEND
B$ = LEFT$(SA$(0) + "BA a%8A", 7)
IF C + (NOT Y) THEN
  C = VAL(STR$(SGN(EXP(NM(H2, H3) MOD 40))))
  IF SIN(N2) THEN SWAP SA$(H4), T$
ELSE PRINT TRIM$("") + (B$ + "41)xz");LONG$;; LEFT$(ENVIRON$(N2), 9)
  OPEN "w", #9, "gen1.txt"
  PRINT #9, MID$(SA$(3), NA(5)); NAME$ <> SA$(H4)
  CLOSE #9
  OPEN "A", 9, "gen1.txt": PRINT #9, LOF(9): CLOSE
  OPEN "I", #9, "gen1.txt"
  WHILE NOT EOF(9)
    LINE INPUT #9, A$: A$ = LEFT$(A$, 20)
  WEND
  CLOSE 9
  ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
  NA(9) = SIN((.5 - RND) * ((Y) MOD (ABS(C) + 1)))
END IF
LONG$ = SPACE$(ABS(C) MOD 256)
PRINT NA(ABS(A) MOD 11);
PRINT "done"
END
