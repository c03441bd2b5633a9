DIM NA(10), NM(3, 4), SA$(6)
DATA 3, -1.5, 2E3, 7, .25, 0, "Smith, John", plain text, , 42
C = (NA(4) + (X + (-NM(H2, H3)))) MOD 997: GOSUB 9100
D1 = 0
DO
  D1 = D1 + 1: IF D1 > 1 THEN EXIT DO
  NA(6) = ATN(ABS(638. - Y) ^ .5)
  ON ABS(INT(X)) MOD 5 GOTO 10000, 10010, 10020
  FOR I2 = 0 TO 1 STEP 1 + 1
    FOR J3 = 1 TO 3
      H2 = ABS(SA$(1) < NAME$) MOD 4: H3 = 3: NM(H2, H3) = .7: H4 = ABS(LOG(ABS(NA(2)) + 1)) MOD 7: SA$(H4) = LEFT$(A$ + LEFT$(ENVIRON$(NOT TOTAL), 9), 12)
      OPEN "w", #5, "gen1.txt"
      PRINT #5, SA$(5) + S$; (-A) - TOTAL
      WRITE #5, C / (ABS(N2) + 1), "X1_z;"
      PRINT #5, STRING$(2, "b"); RND(0) OR NM(H2, H3)
      CLOSE #5
      OPEN "I", #5, "gen1.txt"
      WHILE NOT EOF(5)
        LINE INPUT #5, T$: T$ = LEFT$(T$, 20)
      WEND
      CLOSE 5
      KILL "gen1.txt"
  NEXT J3, I2
  10000
  10010
  10020
LOOP
ENVIRON "NOVIKGEN3="
T$ = SA$(H4): IF TIMER THEN BEEP
PRINT USING "### _# \  \"; ATN(VAL("B.")); LEFT$(COMMAND$, 6), ATN((TAN(B)))
OPEN "o", #6, "gen2.txt"
PRINT #6, SA$(4); -RND(.5)
PRINT #6, SA$(H4) + SA$(H4); (N2 - ERR)
PRINT #6, A$ + T$; Y
CLOSE #6
OPEN "A", 6, "gen2.txt": PRINT #6, LOF(6): CLOSE
OPEN "I", #6, "gen2.txt"
WHILE NOT EOF(6)
  LINE INPUT #6, S$: S$ = LEFT$(S$, 20)
WEND
CLOSE 6
ERR = 0: NAME "gen2.txt" AS "moved.txt": KILL "moved.txt"
PRINT LTRIM$(LONG$) ; ""; SA$(1): IF 2 THEN REM ""
H4 = ABS(ABS(-ERR)) MOD 7: SA$(H4) = NAME$
PRINT "done"
END
9000 RESTORE: READ B
  ON ABS(N2 + NM(H2, H3)) MOD 4 GOSUB 9100, 9100, 9100
  IF (-Y) MOD (ABS(B) + 1) THEN
    ON ABS(NM(H2, H3)) MOD 4 GOSUB 9100, 9100, 9100
  ELSEIF TAND((LEN(S$)) MOD 90) THEN
  END IF
  RETURN
9100 PRINT
  RETURN
