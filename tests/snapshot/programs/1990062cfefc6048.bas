' conditions that join strings: in IF, ELSEIF and at the end of a DO loop
C$ = ""
DO
  C$ = C$ + "c"
LOOP UNTIL C$ + C$ = "cccccc"
PRINT C$
G$ = "k"
DO
  G$ = G$ + "k"
LOOP WHILE INSTR(G$ + "z", "kkkz") = 0
PRINT G$
T$ = "a"
WHILE T$ <> "aaaa"
  T$ = T$ + "a"
  IF LEN(T$ + T$) = 6 THEN PRINT "six"
WEND
FOR K = 1 TO 4
  E$ = MID$("xyzw", K, 1)
  N$ = E$ + STR$(K)
  IF E$ + "1" = "x1" THEN
    PRINT "first"
  ELSEIF N$ = "y 2" THEN
    PRINT "second"
  ELSEIF E$ = "z" THEN
    IF E$ + E$ = "zz" THEN PRINT "third"
  ELSE
    PRINT "other "; N$
  END IF
NEXT K
