DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = (LEN(SA$(1)))
DEF F2(P1, P2, P3) = P1
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT USING "! _# ####.|####._!"; MID$("", NOT TOTAL, NOT B), ABS(A);
IF (INSTR(FREEFILE, NAME$, S$)) THEN
  S$ = LEFT$("!9&B;%\" + A$ + "y1b1x7#Z", 35)
ELSE
  WRITE 4., TIME$ + SA$(2)
END IF
PRINT C
FNO = FREEFILE
OPEN "o", #FNO, "gen1.txt"
WRITE #FNO, TOTAL, LEFT$(ENVIRON$(A), 9)
PRINT #FNO, A$; TOTAL
WRITE #FNO, SGN(EXP(C MOD 40)), STRING$(2, "b")
CLOSE #FNO
OPEN "A", FNO, "gen1.txt": PRINT #FNO, LOF(FNO): CLOSE
OPEN "I", #FNO, "gen1.txt"
INPUT #FNO, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
CLOSE FNO
KILL "gen1.txt"
IF C THEN H2 = ABS(737.) MOD 4: H3 = 4: NM(H2, H3) = Y: PRINT LEFT$("", 7); SPACE$(ERR MOD 6): SWAP NA(H1), B
H2 = ABS(ATN(NA(7) ^ 2)) MOD 4: H3 = 4: NM(H2, H3) = Y
WRITE -7. * N2, STR$(Y): H2 = ABS(ABS(.1) ^ .5) MOD 4: H3 = 4: NM(H2, H3) = SIN(VAL(STR$((-A) + 9.58)))
ERR = 0: KILL "nosuch1.txt"
N2 = (A)
H4 = ABS(FIX(TOTAL)) MOD 7: SA$(H4) = LEFT$(S$, C)
PRINT USING "##.##"; TOTAL \ (ABS(0) + 1)
PRINT USING "Total \\_!"; SA$(H4) + SA$(3), SA$(1) + A$
IF COSD(B) THEN PRINT USING "Total .## kg"; NM(H2, H3); (-X) < TOTAL; FIX(1), X != B
B = SIN(RND(1.9) - ((-NM(H2, H3)) - ERR))
SWAP S$, A$
PRINT "done"
END
