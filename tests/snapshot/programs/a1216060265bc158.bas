DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
IF NA(8) + .6 THEN H2 = ABS(NOT C \ (ABS(C) + 1)) MOD 4: H3 = 1: NM(H2, H3) = S$ = LEFT$(LONG$, 52) <> 8 + X: PRINT LONG$: WRITE NAME$; -VAL(STR$(-A)): RESTORE: FOR R1 = 0 TO 5: READ NA(R1): NEXT R1: REM "C._! ("
IF Y / (ABS(-X) + 1) THEN
  IF Y THEN ' block
    LET NAME$ = LEFT$(ENVIRON$(NM(H2, H3)), 9)
    IF (ABS((NM(H2, H3))) ^ .5) THEN ERR = 0: SHELL "exit 3"
  ELSEIF (NOT 4) <> 0 / (ABS(246.) + 1) THEN B = .1 ^ 3 \ (ABS((NOT (-C)) / (ABS((7)) + 1)) + 1)
  ELSEIF INSTR(LONG$, SA$(H4)) THEN PRINT USING "Total &|\  \"; ": 7\." + SA$(H4), LONG$
    D2 = 0
    DO
      FNO = FREEFILE
      OPEN "o", #FNO, "gen1.txt"
      WRITE #FNO, "" <> "Z;,*.::", STRING$(2, "b")
      PRINT #FNO, LONG$; X
      CLOSE #FNO
      OPEN "I", #FNO, "gen1.txt"
      INPUT #FNO, A$, NAME$: A$ = LEFT$(A$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      D2 = D2 + 1
    LOOP UNTIL D2 >= 3 OR ERR
  ELSE
  END IF
ELSEIF Y THEN
  LONG$ = SA$(4)
  D3 = 0
  DO
    IF Y THEN 10000
    LONG$ = "!\&90c": NAME$ = "" + LEFT$(ENVIRON$("HOME"), 12): PRINT RIGHT$(SA$(1), ERR)
    10000
    D3 = D3 + 1
  LOOP WHILE D3 < 2 AND (NOT SQR(ABS(NA(4))))
ELSEIF STRING$(ABS(Y) MOD 7, LONG$) >= LTRIM$(B$) THEN H4 = ABS(NM(H2, H3) - (NM(H2, H3))) MOD 7: SA$(H4) = LEFT$(LEFT$(COMMAND$, 6) + ("Y#/-" + NAME$), 6)
  RESTORE: READ A, B, A, TOTAL: H2 = ABS(FREEFILE - .4) MOD 4: H3 = 0: NM(H2, H3) = -((N2 OR B) <= N2)
ELSE
  W4 = 0
  WHILE W4 < 1
    W5 = 0
    WHILE W5 < 2
      OPEN "O", #8, "gen2.txt"
      PRINT #8, S$ + NAME$; N2 <> 924
      PRINT #8, T$; ABS(NOT TOTAL)
      CLOSE #8
      OPEN "I", #8, "gen2.txt"
      WHILE NOT EOF(8)
        LINE INPUT #8, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 8
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
      OPEN "O", #7, "gen3.txt"
      PRINT #7, SA$(H4) + ""; -X
      WRITE #7, ATN(VAL(SA$(0))), CHR$(ABS(B) MOD 256)
      WRITE #7, -COSD(NM(H2, H3)), " "
      CLOSE #7
      OPEN "A", 7, "gen3.txt": PRINT #7, LOF(7): CLOSE
      OPEN "I", #7, "gen3.txt"
      WHILE NOT EOF(7)
        LINE INPUT #7, B$: B$ = LEFT$(B$, 20)
      WEND
      CLOSE 7
      KILL "gen3.txt"
      PRINT LEFT$(ENVIRON$("HOME"), 12)
      W5 = W5 + 1
    WEND
    RANDOMIZE ERR: B = (ABS(N2) ^ .5) MOD 997
    W4 = W4 + 1
  WEND
END IF
SWAP NA(H1), C: A$ = LEFT$(OCT$(ERR MOD 100000) + MID$(T$, RND), 1)
IF .4 THEN
  IF -INSTR(LONG$, LONG$) THEN PRINT
  W6 = 0
  WHILE W6 < 4
    SWAP NA(H1), Y
    W6 = W6 + 1
  WEND
  IF (RND) THEN PRINT USING "Total .## kg"; 7 ^ 2, (NOT X) - NM(H2, H3)
ELSEIF (NM(H2, H3) + 6.) / (ABS(NM(H2, H3)) + 1) THEN
  PRINT (-FREEFILE) * 2 ; "!0+a,"
ELSE
  D7 = 0
  DO UNTIL D7 >= 3 OR TOTAL != 8.
    PRINT T$ + (A$ + ";,!b"); -(LEFT$(LONG$, 65) = T$); SA$(H4) + "*("
    D7 = D7 + 1
  LOOP
END IF
W8 = 0
WHILE W8 < 1
  D9 = 0
  DO WHILE D9 < 3 AND SA$(H4) <> B$
    IF -ABS(-NA(4)) THEN
      C = ATN(NM(H2, H3) * A * (NA(9) + C))
      SWAP SA$(H4), A$: X = NM(H2, H3)
    ELSEIF X THEN H1 = ABS(TOTAL + B) MOD 11: NA(H1) = LEN(STRING$(ABS(NM(H2, H3)) MOD 7, ""))
      SWAP X, X
    ELSE
      PRINT LEFT$("1", NA(8)) ; NM(H2, H3) MOD (ABS(C) + 1); STR$(B)
      IF NOT TOTAL ^ 1 THEN NA(10) = SGN(EXP(SGN(TOTAL) MOD 40)): LET A = ABS(-0.86)
    END IF
    FOR I10 = 1 TO 2
      PRINT USING "# _# \  \_!"; (N2) ^ 3 MOD 997; SA$(6); NOT FREEFILE; STRING$(ABS(2.) MOD 7, SA$(0))
    NEXT
    D11 = 0
    DO UNTIL D11 >= 2 OR TOTAL
      SWAP SA$(H4), NAME$: PRINT USING "Total ##.##"; NA(8) != B, "40-" = "A_", SGN(X): Y = NOT NM(H2, H3) ^ 2
      C = C
      D11 = D11 + 1
    LOOP
    D9 = D9 + 1
  LOOP
  BEEP
  W8 = W8 + 1
WEND
H2 = ABS(-NM(H2, H3)) MOD 4: H3 = 4: NM(H2, H3) = NA(7)
OPEN "O", #1, "gen4.txt"
PRINT #1, B$ + "1Y/Z"; ABS(RND) ^ .5
PRINT #1, "3Y&0_*" + NAME$; ATN(C)
WRITE #1, ABS(NA(0)), "X -A/'3b" + B$
CLOSE #1
OPEN "I", #1, "gen4.txt"
WHILE NOT EOF(1)
  LINE INPUT #1, NAME$: NAME$ = LEFT$(NAME$, 20)
WEND
CLOSE 1
ERR = 0: NAME "gen4.txt" AS "moved.txt": KILL "moved.txt"
REM "z 3/"
A$ = STRING$(N2 MOD 5, ABS(Y) MOD 256)
PRINT "done"
END
