' hello.bas - the first NOVIK program
PRINT "Hello from NOVIK"
FOR I = 1 TO 3
  PRINT "Line"; I
NEXT I
END
