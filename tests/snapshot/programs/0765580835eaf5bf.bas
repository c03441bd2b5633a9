DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1, P2, P3) = 173
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
PRINT MID$(TIME$, A, Y);; CHR$(ABS(B) MOD 256); VAL(STR$(NM(H2, H3)))
FOR I1 = 0 TO 2
  FOR J2 = 1 TO 2
    FOR I3 = 4 TO 1 STEP -2
      ERR = 0: SHELL "false"
      LET C = -TAND(F1(-Y, NM(H2, H3), -FREEFILE) MOD 90)
      PRINT
      GOTO 10000
      10000
      10010 LONG$ = "x"
      10020
      NA(I3) = I3
    NEXT
    PRINT USING "Total \  \x=&_!"; HEX$((NOT NM(H2, H3)) MOD 100000); SA$(H4) + SA$(1); T$, T$: INPUT "Value"; Y, S$
    IF NOT TAN(-N2) THEN RESTORE: FOR R4 = 0 TO 0: READ NA(R4): NEXT R4: H4 = ABS(NM(ABS(X) MOD 4, H3)) MOD 7: SA$(H4) = LEFT$(LTRIM$(T$) + SA$(2), 28)
NEXT J2, I1
WRITE LEFT$(S$, A)
PRINT USING ".## kg"; ABS(C) ^ .5
X = NOT FIX(SIN(-NA(2)))
FNO = FREEFILE
OPEN "O", #FNO, "gen1.txt"
PRINT #FNO, "7*B" + NAME$; INSTR(N2, "4.# ", SA$(H4))
WRITE #FNO, SIN(0.), B$ + SA$(H4)
WRITE #FNO, ((A) - (NOT (-NM(H2, H3)))), CHR$(ABS(Y) MOD 256)
CLOSE #FNO
OPEN "I", #FNO, "gen1.txt"
WHILE NOT EOF(FNO)
  LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
WEND
CLOSE FNO
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
B = -7
ON ABS(-((NOT .2) - (NOT FREEFILE))) MOD 4 GOTO 10030, 01004
FOR I5 = 0 TO 0 STEP -2
  FOR J6 = 1 TO 1
    LONG$ = SPACE$(ABS(F1(NM(H2, H3), (NM(H2, H3)), C)) MOD 256): H2 = ABS(.3 <> NA(9)) MOD 4: H3 = 2: NM(H2, H3) = NA(1)
    IF LOG(ABS(NA(5)) + 1) THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen2.txt"
      PRINT #FNO, SA$(H4) + A$; ASC(SA$(2) + "x")
      CLOSE #FNO
      OPEN "A", FNO, "gen2.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF CINT(NM(H2, H3) AND NM(H2, H3)) THEN
      NA(2) = B
    ELSE
      IF 904. + NM(H2, H3) THEN ERR = 0: SHELL "false"
    END IF
NEXT J6, I5
H1 = ABS((F1(.6, 9, NM(H2, H3)))) MOD 11: NA(H1) = 4.
IF (-1) + NA(8) THEN INPUT "Value"; N2, T$
10030
01004 PRINT USING "Total # ####. ##.## kg"; NOT 8 - 771
PRINT "done"
END
