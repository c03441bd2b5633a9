DIM NA(10), NM(3, 4), SA$(6)
DEF F1(P1) = NA(10) + .3
DEF F2(P1) = NM(ABS(ABS(9) ^ .5) MOD 4, H3)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
D1 = 0
DO UNTIL D1 >= 3 OR 544. - TOTAL
  IF TOTAL >= B THEN
    IF C - NM(H2, H3) THEN
      OPEN "w", #6, "gen1.txt"
      WRITE #6, 0. / (ABS(N2) + 1), B$ + NAME$
      PRINT #6, "28*90"; NA(7) OR NA(9)
      CLOSE #6
      OPEN "I", #6, "gen1.txt"
      INPUT #6, S$, NAME$: S$ = LEFT$(S$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE 6
      ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
      X = (NM(ABS(ABS(RND(0)) ^ .5) MOD 4, H3)): C = ERR + (-(A >= FREEFILE))
      PRINT TOTAL * N2 ; (N2 / (ABS((NM(H2, H3))) + 1))
    ENDIF
    H2 = ABS(ATN(EXP(RND MOD 40))) MOD 4: H3 = 0: NM(H2, H3) = SGN(FREEFILE) * ((-ERR) = FREEFILE)
    IF NM(H2, H3) THEN 10000
    10000 RESTORE: FOR R2 = 0 TO 2: READ NA(R2): NEXT R2
    10010 IF 9 THEN H4 = ABS(TOTAL / (ABS(C) + 1)) MOD 7: SA$(H4) = NAME$
  ELSEIF ERR THEN TOTAL = B
    PRINT: PRINT Y;; A - (-NA(9)), T$: PRINT USING "# _# .## ####."; NM(H2, H3), LOG(ABS(.5) + 1)
  ELSE
    IF NA(9) + C THEN
      PRINT: ' a comment
      C = RND(Y)
      FNO = FREEFILE
      OPEN "w", #FNO, "gen2.txt"
      PRINT #FNO, LEFT$(COMMAND$, 6); (X) - (-X)
      CLOSE #FNO
      OPEN "I", #FNO, "gen2.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
    END IF
  END IF
  IF N2 * A THEN
    IF C THEN ' block
      ON ABS(.4 / (ABS((TOTAL)) + 1)) MOD 5 GOTO 10020, 10030, 01004
      OPEN "O", #4, "gen3.txt"
      WRITE #4, INSTR(Y, "b.,+!9", SA$(1)), STRING$(ABS(NM(H2, H3)) MOD 7, NAME$)
      CLOSE #4
      OPEN "I", #4, "gen3.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 4
      KILL "gen3.txt"
      10020
      10030
      01004
    ELSE
      GOTO 10050
      10050 RESTORE: FOR R3 = 0 TO 4: READ NA(R3): NEXT R3
      1006.5
      10070
    ENDIF
    Y = ATN(((-A) AND A) - NA(4)): RESTORE: FOR R4 = 0 TO 1: READ NA(R4): NEXT R4: SWAP A, X
    H2 = ABS(LEFT$(LONG$, 36) >= ";") MOD 4: H3 = 1: NM(H2, H3) = N2: PRINT: ' a comment
  ELSEIF B$ <> MID$(NAME$, N2, .7) THEN
  ELSE H1 = ABS((-C) \ (ABS(NM(H2, H3)) + 1)) MOD 11: NA(H1) = ATN(EXP(C MOD 40)) - ((NOT X) OR Y)
    RESTORE: FOR R5 = 0 TO 5: READ NA(R5): NEXT R5
    LONG$ = ENVIRON$("NOVIKGEN0")
  ENDIF
  D1 = D1 + 1
LOOP
LONG$ = SPACE$(ABS(TAN(N2) MOD 997) MOD 256)
IF NM(H2, H3) THEN
  FOR I6 = 0 TO 1
    ERR = 0: KILL "nosuch0.txt"
    LONG$ = ENVIRON$("NOVIKGEN2")
    PRINT RND(0) ; RND(1.); TOTAL;
    IF F1(N2) THEN
      OPEN "w", #8, "gen4.txt"
      PRINT #8, LONG$; SA$(4) >= "*9a"
      CLOSE #8
      OPEN "I", #8, "gen4.txt"
      INPUT #8, NAME$, A$: NAME$ = LEFT$(NAME$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 8
      KILL "gen4.txt"
      OPEN "o", #9, "gen5.txt"
      PRINT #9, MID$(NAME$, NM(H2, H3)); ABS(TOTAL)
      PRINT #9, SA$(H4) + SA$(0); X <> A
      CLOSE #9
      OPEN "I", #9, "gen5.txt"
      INPUT #9, B$, T$: B$ = LEFT$(B$, 20): T$ = RIGHT$(T$, 3)
      CLOSE 9
      KILL "gen5.txt"
      Y = N2
    ELSE IF ATN(VAL(T$)) THEN LONG$ = ENVIRON$("NOVIKGEN0")
      SWAP B$, T$: A = 1.66666666: TOTAL = ATN(N2 \ (ABS(TOTAL) + 1) - B / (ABS(NOT Y) + 1))
      OPEN "o", #5, "gen6.txt"
      WRITE #5, VAL(STR$(A)), ""
      WRITE #5, INSTR(X, T$, LONG$), SA$(H4) + SA$(1)
      PRINT #5, "YX4y#"; X * NM(H2, H3)
      CLOSE #5
      OPEN "I", #5, "gen6.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE 5
      KILL "gen6.txt"
    ENDIF
  NEXT I6
  W7 = 0
  WHILE W7 < 1
    FOR I8 = 2 TO 5
      PRINT "&"; N2; B
      ON ABS(ATN(TAN(ERR))) MOD 4 GOTO 10080, 10090
      OPEN "o", #4, "gen7.txt"
      WRITE #4, -TOTAL, STRING$(2, "a")
      WRITE #4, (X), DATE$ + B$
      CLOSE #4
      OPEN "A", 4, "gen7.txt": PRINT #4, LOF(4): CLOSE
      OPEN "I", #4, "gen7.txt"
      WHILE NOT EOF(4)
        LINE INPUT #4, A$: A$ = LEFT$(A$, 20)
      WEND
      CLOSE 4
      ERR = 0: NAME "gen7.txt" AS "moved.txt": KILL "moved.txt"
      LONG$ = ENVIRON$("NOVIKGEN1"): IF SA$(5) <> " A45" THEN A = 9.44444444: PRINT T$; -ERR: IF NM(ABS(C) MOD 4, H3) THEN H4 = ABS(NA(7) OR C) MOD 7: SA$(H4) = CHR$(ABS(N2) MOD 256) + MID$(DATE$, C)
      10080 PRINT
      10090 H2 = ABS(SGN(.2)) MOD 4: H3 = 2: NM(H2, H3) = 739.44
    NEXT I8
    IF TAN(B) MOD 997 THEN
      FNO = FREEFILE
      OPEN "O", #FNO, "gen8.txt"
      PRINT #FNO, "7a47%&y"; SQR(ABS(ERR))
      WRITE #FNO, TOTAL, S$
      CLOSE #FNO
      OPEN "I", #FNO, "gen8.txt"
      WHILE NOT EOF(FNO)
        LINE INPUT #FNO, S$: S$ = LEFT$(S$, 20)
      WEND
      CLOSE FNO
      ERR = 0: NAME "gen8.txt" AS "moved.txt": KILL "moved.txt"
      RESTORE: FOR R9 = 0 TO 5: READ NA(R9): NEXT R9
      FNO = FREEFILE
      OPEN "o", #FNO, "gen9.txt"
      WRITE #FNO, C, "8b/BC0" + "Y8#"
      PRINT #FNO, TIME$ + SA$(0); NA(7) \ (ABS(.2) + 1)
      PRINT #FNO, OCT$(NA(10) MOD 100000); TAND(RND(0) MOD 90)
      CLOSE #FNO
      OPEN "A", FNO, "gen9.txt": PRINT #FNO, LOF(FNO): CLOSE
      OPEN "I", #FNO, "gen9.txt"
      INPUT #FNO, NAME$, T$: NAME$ = LEFT$(NAME$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen9.txt" AS "moved.txt": KILL "moved.txt"
    ELSEIF SIN(EXP(NA(4) MOD 40)) MOD (ABS(INSTR(0.7, SA$(H4), SA$(H4))) + 1) THEN REM ""
      OPEN "w", #8, "gen10.txt"
      PRINT #8, S$ + B$; ABS(Y)
      CLOSE #8
      OPEN "I", #8, "gen10.txt"
      INPUT #8, A$, S$: A$ = LEFT$(A$, 20): S$ = RIGHT$(S$, 3)
      CLOSE 8
      KILL "gen10.txt"
      SWAP SA$(H4), B$
    ELSEIF (-NM(H2, H3)) / (ABS(NM(H2, H3)) + 1) >= (.5 AND RND(0)) THEN H4 = ABS(F1(B)) MOD 7: SA$(H4) = LEFT$(LONG$, 10)
      ON ABS(B AND (-X)) MOD 4 GOTO 10100, 01011
      OPEN "o", #8, "gen11.txt"
      WRITE #8, -(TOTAL + Y), "3aA" + NAME$
      WRITE #8, -B, NAME$
      CLOSE #8
      OPEN "I", #8, "gen11.txt"
      INPUT #8, NAME$, A$: NAME$ = LEFT$(NAME$, 20): A$ = RIGHT$(A$, 3)
      CLOSE 8
      KILL "gen11.txt"
      10100
      01011 RESTORE: READ NAME$, X
    END IF
    WRITE NAME$; LEFT$(COMMAND$, 6): SWAP SA$(5), B$
    W7 = W7 + 1
  WEND
  IF LOG10(ABS(N2) + 1) THEN SWAP NA(H1), X: IF NOT 6 - N2 THEN REM "0:&3:)\"
ELSEIF (INSTR(A$, "")) + SIND(9) THEN
  PRINT "" + DATE$ + (SA$(1) + S$)
  LONG$ = SPACE$(ABS((-NM(H2, H3)) - TOTAL) MOD 256)
ELSE IF .2 THEN H1 = ABS(NOT F1(RND(0))) MOD 11: NA(H1) = (X / (ABS(NA(9)) + 1)) > (NOT TOTAL) + 195.
END IF
PRINT USING "Total ##.##_!"; .3 <> 650; X AND NA(5); NOT INT(X)
IF SGN(TAN(-662)) THEN
  LONG$ = ENVIRON$("NOVIKGEN1")
  W10 = 0
  WHILE W10 < 3
    FOR I11 = 1 TO 4
      ON ABS(804 MOD (ABS(X) + 1)) MOD 4 GOTO 10120, 1013.5
      FNO = FREEFILE
      OPEN "O", #FNO, "gen12.txt"
      PRINT #FNO, MID$("*0.8", B); (Y - 9)
      WRITE #FNO, -(NM(H2, H3) OR 2), "A"
      CLOSE #FNO
      OPEN "I", #FNO, "gen12.txt"
      INPUT #FNO, B$, T$: B$ = LEFT$(B$, 20): T$ = RIGHT$(T$, 3)
      CLOSE FNO
      KILL "gen12.txt"
      10120 IF Y THEN H4 = ABS(ABS(N2) ^ .5) MOD 7: SA$(H4) = LEFT$("" + SA$(H4), N2)
      1013.5
    NEXT I11
    D12 = 0
    DO UNTIL D12 >= 1 OR (A) - RND
      IF NOT COSD(ERR) THEN ERR = 0: SHELL "true"
      LONG$ = STRING$(255, "L"): RANDOMIZE ERR * (-5.)
      D12 = D12 + 1
    LOOP
    IF -(RND(0) - N2) THEN NA(7) = NAME$ + T$ < SA$(H4): T$ = TIME$ + LEFT$(ENVIRON$("HOME"), 12): H2 = ABS(-(TOTAL <> (-NM(H2, H3)))) MOD 4: H3 = 2: NM(H2, H3) = (TIMER AND 220.98) - 2. MOD (ABS((Y)) + 1): H4 = ABS(VAL(STR$(TOTAL))) MOD 7: SA$(H4) = "c"
    W10 = W10 + 1
  WEND
  IF 7. <> NA(8) THEN
    IF NA(ABS(X) MOD 11) THEN
      OPEN "w", #2, "gen13.txt"
      WRITE #2, ABS(A) ^ .5, S$ + A$
      WRITE #2, SGN(TAN(.5)), STRING$(ABS(233) MOD 7, LONG$)
      PRINT #2, "" + SA$(H4); 1 - A
      CLOSE #2
      OPEN "A", 2, "gen13.txt": PRINT #2, LOF(2): CLOSE
      OPEN "I", #2, "gen13.txt"
      INPUT #2, S$, T$: S$ = LEFT$(S$, 20): T$ = RIGHT$(T$, 3)
      CLOSE 2
      KILL "gen13.txt"
      FNO = FREEFILE
      OPEN "w", #FNO, "gen14.txt"
      WRITE #FNO, -VAL(STR$(569.)), SA$(5)
      CLOSE #FNO
      OPEN "I", #FNO, "gen14.txt"
      INPUT #FNO, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
      CLOSE FNO
      ERR = 0: NAME "gen14.txt" AS "moved.txt": KILL "moved.txt"
    END IF
  ELSEIF ATN(TAN(NM(H2, H3) - NA(8))) THEN
  ELSEIF SQR(ABS(.4 - 0.)) THEN
  ELSE
    S$ = LEFT$(STR$(0) + ("C.c (" + S$), 3)
  END IF
ELSEIF VAL(STR$(-Y)) THEN IF N2 THEN PRINT CHR$(ABS(N2) MOD 256) + SA$(4); -(8 - TIMER)
  INPUT "Value"; C, S$
  IF 4 THEN H1 = ABS(NOT TOTAL MOD (ABS(NA(1)) + 1)) MOD 11: NA(H1) = X
ENDIF
IF ABS(-Y) ^ .5 THEN
  FOR I13 = 2 TO 1 STEP (-1.5)
    PRINT (NM(ABS(RND(0)) MOD 4, H3)), STR$(2.44),
  NEXT
END IF
SWAP TOTAL, N2
ON ABS(-INSTR(X, B$, SA$(2))) MOD 4 GOTO 10140, 10150
N2 = (TAND((FREEFILE - NA(2)) MOD 90))
PRINT: ' a comment: WRITE Y - 568
FOR I14 = 1 TO 5
  RESTORE: READ A, T$, T$
  IF ASC(S$ + "x") THEN NA(2) = SQR(ABS(C)) = NA(ABS(NOT A) MOD 11)
  PRINT 0 - B;"bBx)))" + LEFT$(SA$(5), N2)
  H2 = ABS(ABS(1.3) ^ .5) MOD 4: H3 = 0: NM(H2, H3) = RND(RND(0) - (-NM(H2, H3)))
NEXT
H4 = ABS(ABS(N2) ^ .5) MOD 7: SA$(H4) = SPACE$(X MOD 6)
IF 180. < X THEN
  ON ABS(B + Y) MOD 4 GOTO 10160, 10170
  10160 PRINT "";STR$(RND);(-A)
  10170
END IF
OPEN "o", #1, "gen15.txt"
WRITE #1, NM(H2, H3) + 6, SA$(H4)
CLOSE #1
OPEN "I", #1, "gen15.txt"
WHILE NOT EOF(1)
  LINE INPUT #1, A$: A$ = LEFT$(A$, 20)
WEND
CLOSE 1
ERR = 0: NAME "gen15.txt" AS "moved.txt": KILL "moved.txt"
A = -(Y * N2 <> F2(NM(H2, H3)))
10140
10150
PRINT "done"
END
