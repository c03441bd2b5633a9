DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2) = B
DEF F2(P1, P2, P3) = P3
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
A = NM(H2, H3)
H4 = ABS(TOTAL) MOD 7: SA$(H4) = "x32" + "'#\" + STRING$(2, "a")
OPEN "o", #3, "gen1.txt"
PRINT #3, TIME$ + NAME$; X
CLOSE #3
OPEN "I", #3, "gen1.txt"
WHILE NOT EOF(3)
  LINE INPUT #3, S$: S$ = LEFT$(S$, 20)
WEND
CLOSE 3
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
NA(3) = LOG10(ABS((A) + (-RND(0))) + 1)
NA(4) = 971.96
FOR I1 = 0 TO 4
  FOR J2 = 1 TO 3
    D3 = 0
    DO
      D3 = D3 + 1: IF D3 > 3 THEN EXIT DO
      FNO = FREEFILE
      OPEN "o", #FNO, "gen2.txt"
      PRINT #FNO, LEFT$(ENVIRON$("HOME"), 12); ERR
      PRINT #FNO, "&x8?Y."; VAL(STR$(B))
      CLOSE #FNO
      OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen2.txt"
      INPUT #FNO, A$, T$: A$ = LEFT$(A$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    LOOP
    H1 = ABS((.2) <= (-TOTAL)) MOD 11: NA(H1) = (C <> DOW(13, 5, 2000))
NEXT J2, I1
IF NOT NM(H2, H3) \ (ABS((34)) + 1) THEN LET B$ = STRING$(2, "a")
PRINT USING ".## _# ##.##x=#_!"; FIX(Y), ABS(RND) ^ .5; NM(ABS(TIMER) MOD 4, H3); INSTR(T$, TIME$)
PRINT MID$(SA$(5), ERR) ; ATN(VAL(B$))
A$ = MID$(SPACE$(C MOD 6), (TOTAL), X)
PRINT "done"
END
