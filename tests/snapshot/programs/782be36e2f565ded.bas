DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
ON ABS(ATN(X ^ 3)) MOD 4 GOSUB 9000, 9100, 9100
ON ABS((NM(H2, H3))) MOD 4 GOSUB 9000, 9000, 9000
OPEN "w", #5, "gen1.txt"
PRINT #5, HEX$((-C) MOD 100000); A <> (-FREEFILE)
CLOSE #5
OPEN "I", #5, "gen1.txt"
INPUT #5, T$, NAME$: T$ = LEFT$(T$, 20): NAME$ = RIGHT$(NAME$, 3)
CLOSE 5
ERR = 0: NAME "gen1.txt" AS "moved.txt": KILL "moved.txt"
PRINT NA(1) - N2, ABS(B) ^ .5, STRING$(ABS(RND) MOD 7, SA$(2))
IF (NM(H2, H3)) THEN
  FOR I1 = 4 TO 2 STEP (-1.5)
    RANDOMIZE B \ (ABS(-NA(7)) + 1)
    ON ABS(TIMER) MOD 5 GOTO 10000, 10010, 10020
    IF ABS(NA(3)) ^ .5 THEN ' block
      WRITE T$, ABS(-N2) ^ .5
      OPEN "w", #3, "gen2.txt"
      PRINT #3, MID$(SA$(H4), 3); B$ = SA$(H4)
      CLOSE #3
      OPEN "A", 3, "gen2.txt": PRINT #3, LOF(3): CLOSE
      OPEN "I", #3, "gen2.txt"
      WHILE NOT EOF(3)
        LINE INPUT #3, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 3
      KILL "gen2.txt"
    END IF
    10000 PRINT USING "####. _# \\x=###"; C AND NA(4)
    10010 PRINT NAME$ ; LEFT$(ENVIRON$(-Y), 9);; VAL(STR$(NM(H2, H3)))
    10020 PRINT USING "Total #_!"; SGN(VAL(NAME$)), -4.75
  NEXT I1
ELSEIF TOTAL THEN
END IF
PRINT USING "Total \  \ _# &_!"; "" + SA$(H4); LONG$
PRINT
S$ = STRING$(2, "z"): PRINT A$ >= T$;; MID$(SA$(H4), B, B)
PRINT "done"
END
9000 PRINT USING "##.##x=.##|! kg"; NM(H2, H3)
  TOTAL = A / (ABS(NM(H2, H3) + NA(9)) + 1): NA(10) = NOT (NA(7) / (ABS(4) + 1)) ^ 1
  PRINT RIGHT$(A$, FREEFILE) + A$
  RETURN
9100 ERR = 0: SHELL "true"
  IF ATN(-EXP(X MOD 40)) THEN 10030
  WRITE T$, SA$(H4)
  10030 RESTORE: READ S$, A
  01004 LONG$ = SPACE$(ABS(-(NA(1) = (-NM(H2, H3)))) MOD 256)
  10050
  RETURN
