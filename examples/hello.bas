' hello.bas - the first NOVIK program
10 PRINT "Hello from NOVIK"
20 FOR I = 1 TO 3
30   PRINT "Line"; I
40 NEXT I
50 END
