DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = LEN(S$) \ (ABS(-LOG(ABS(TOTAL) + 1)) + 1)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
N2 = ATN((-F1(-(837. - (NA(10))))))
W1 = 0
WHILE W1 < 4
  IF FIX(X) THEN ERR = 0: KILL "nosuch7.txt"
  PRINT USING "Total .##x=! _# !_!"; NM(H2, H3) < 369.28; B$
  FOR I2 = 2 TO 6
    INPUT "Value"; Y, A$
    NA(2) = ATN(F1(INSTR(LONG$, SA$(2))))
    NA(I2) = I2
  NEXT
  W1 = W1 + 1
WEND
W3 = 0
WHILE W3 < 4
  IF (N2 MOD (ABS(NM(H2, H3)) + 1)) THEN 10000
  10000 PRINT S$ + SA$(H4) + ("3)zy#" + "5C") ; X OR ERR
  W3 = W3 + 1
WEND
IF 158 / (ABS(NM(H2, H3)) + 1) THEN PRINT S$; S$ + MID$(B$, .9)
W4 = 0
WHILE W4 < 1 AND ABS(4.22)
  PRINT "76? B" + T$ + LEFT$(SA$(6), NA(8));"": PRINT ABS(C) ; STR$(NA(2)): SWAP A, X
  IF Y ^ 2 MOD 997 THEN NA(8) = .8 \ (ABS(C) + 1) MOD (ABS(ATN((-TIMER) ^ 1)) + 1)
  W4 = W4 + 1
WEND
IF NOT 4. THEN LONG$ = STRING$(255, "L"): BEEP
PRINT NOT TOTAL, NOT TOTAL;
GOTO 10010
H4 = ABS(-ASC(B$ + "x")) MOD 7: SA$(H4) = LEFT$(SA$(1) + "!%/*'5" + HEX$((NA(6)) MOD 100000), 3): C = (9 < NA(9)) ^ 1
NA(6) = SA$(2) + "*b7Y" >= STRING$(ABS(-6) MOD 7, SA$(2))
FOR I5 = 4 TO 3 STEP -1
  IF NM(H2, H3) THEN
    PRINT LEFT$(ENVIRON$("HOME"), 12) + SA$(H4) ; STRING$(NA(0) MOD 5, ABS(C) MOD 256) + (S$ + SA$(H4));; ABS(RND(0)) ^ .5
    H1 = ABS(B OR 1) MOD 11: NA(H1) = SIN(.3 + NM(H2, H3))
    WRITE
  ELSEIF 6 THEN
  ENDIF
NEXT I5
ENVIRON "NOVIKGEN5=31zy0_31"
FOR I7 = 2 TO 2
  GOTO 01004
  01004
  10050
NEXT I7
PRINT 4.14 \ (ABS(8) + 1) ; B + .8
LONG$ = STRING$(255, "L")
LONG$ = STRING$(255, "L")
C = (N2 OR ASC("\" + "x"))
10010 PRINT
10020
10030
PRINT "done"
END
