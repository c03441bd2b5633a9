DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = ABS(ABS(-P1))
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
GOTO 10000
10000 SWAP N2, A
10010 C = 4.37
10020 IF .9 THEN A = 1.22222222
GOTO 10030
D1 = 0
DO WHILE D1 < 1 AND B
  PRINT USING "Total ##.## _# \\"; A = 3., RIGHT$(B$, NM(H2, H3)), VAL(STR$(8)), SA$(H4) + "";
  D1 = D1 + 1
LOOP
W2 = 0
WHILE W2 < 4
  X = TOTAL
  W2 = W2 + 1
WEND
OPEN "O", #4, "gen1.txt"
PRINT #4, "X &"; 0 - 917.52
CLOSE #4
OPEN "I", #4, "gen1.txt"
INPUT #4, NAME$, T$: NAME$ = LEFT$(NAME$, 20): T$ = RIGHT$(T$, 3)
CLOSE 4
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
GOSUB 9000
IF Y THEN
  IF B THEN
    D3 = 0
    DO
      GOSUB 9000
      ON ABS(TAND((-X) MOD 90)) MOD 4 GOSUB 9000, 9000, 9000
      D3 = D3 + 1
    LOOP WHILE D3 < 3 AND A + B
  ELSEIF (.9 + (-Y)) + 1 \ (ABS(N2) + 1) THEN
  ELSEIF NA(ABS(948 - 4.23) MOD 11) THEN ERR = 0: KILL "nosuch1.txt"
  ELSE PRINT USING "\\|&"; LTRIM$("8+ya'"), STRING$(2, "a"), MID$(SA$(2), 9, C)
  END IF
ELSE
  SWAP A$, T$
END IF
FOR I4 = 3 TO 0 STEP -.5
  FOR J5 = 1 TO 2
    FOR I6 = 2 TO 3
      FOR J7 = 1 TO 1
        NA(0) = CINT(TIMER <= X)
    NEXT J7, I6
NEXT J5, I4
10030 RESTORE: READ N2
01004 H2 = ABS(FIX(-C)) MOD 4: H3 = 4: NM(H2, H3) = NA(ABS(-F1(RND)) MOD 11)
PRINT "done"
END
9000 WRITE
  OPEN "O", #4, "gen2.txt"
  PRINT #4, SA$(H4); SIN(TAN(A))
  PRINT #4, STR$(RND(0)); (C + TOTAL)
  WRITE #4, ABS(C) ^ .5, "" + S$
  CLOSE #4
  OPEN "A", 4, "gen2.txt": PRINT #4, LOF(4): CLOSE
  OPEN "I", #4, "gen2.txt"
  WHILE NOT EOF(4)
    LINE INPUT #4, NAME$: NAME$ = LEFT$(NAME$, 20)
  WEND
  CLOSE 4
  ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
  WRITE SA$(H4), STRING$((RND) MOD 5, ABS(NOT Y) MOD 256), "" + SA$(H4)
  RETURN
