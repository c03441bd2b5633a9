DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = 2 ^ 3 - TAND((-P1) MOD 90)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
D1 = 0
DO WHILE D1 < 2 AND ATN(NM(H2, H3) ^ 2)
  WRITE A$ + "a.zx"; SA$(H4); SA$(2) + SA$(5)
  D1 = D1 + 1
LOOP
PRINT NM(ABS(Y) MOD 4, H3), "" + LEFT$(COMMAND$, 6);
PRINT NAME$ + CHR$(ABS(NA(7)) MOD 256) ; EXP(C MOD 40) MOD 997, (X - NM(H2, H3))
H1 = ABS(INSTR(C, DATE$, S$)) MOD 11: NA(H1) = (NM(H2, H3) - A) MOD (ABS(-(X <> A)) + 1)
H1 = ABS(NA(9)) MOD 11: NA(H1) = INSTR(S$, NAME$)
H2 = ABS(Y \ (ABS(A) + 1)) MOD 4: H3 = 3: NM(H2, H3) = (ABS((NM(H2, H3))) ^ .5 + (NOT (-N2) * (-NA(10)))) MOD 997
ON ABS(F1(Y, NA(10), A)) MOD 4 GOSUB 9000, 9000, 9000
ON ABS(SIN(EXP(NA(7) MOD 40))) MOD 4 GOSUB 9000, 9000, 9000
PRINT "done"
END
9000 PRINT: ' a comment
  PRINT NAME$ ; SQR(ABS(TOTAL)) ; TOTAL MOD (ABS(C) + 1);: IF X THEN ERR = 0: KILL "nosuch7.txt": SWAP T$, B$
  IF (-B) THEN ERR = 0: SHELL "exit 3"
  RETURN
