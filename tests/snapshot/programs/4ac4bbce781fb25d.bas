' Count down, then greet.
FOR I = 3 TO 1 STEP -1
  PRINT I
NEXT I
INPUT "Your name"; N$
IF N$ = "" THEN N$ = "stranger"
PRINT "Hello, " + N$
END
