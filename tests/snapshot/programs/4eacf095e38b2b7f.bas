' addrbook.bas - a small address book kept in a text file.
' Writes the entries from DATA to the file, appends one more, reads the
' file back line by line and item by item, looks one city up, and
' removes the file again.
F$ = "addrbook.txt"
OPEN "O", #1, F$
READ N
FOR I = 1 TO N
  READ NAM$, PHONE$, CITY$
  WRITE #1, NAM$, PHONE$, CITY$
NEXT I
CLOSE #1

' Append one more entry at the end of the file.
OPEN "A", #1, F$
WRITE #1, "Grace Hopper", "555-0199", "Arlington"
CLOSE #1

PRINT USING "&"; "The file holds:"
OPEN "I", #1, F$
WHILE NOT EOF(1)
  LINE INPUT #1, L$
  PRINT USING "  &"; L$
WEND
CLOSE #1

PRINT USING "&"; "The entries:"
COUNT = 0
OPEN "I", 2, F$
WHILE NOT EOF(2)
  INPUT #2, NAM$, PHONE$, CITY$
  COUNT = COUNT + 1
  COL$ = LEFT$(NAM$ + SPACE$(18), 18)
  PRINT USING "##_. & & (&)"; COUNT; COL$; PHONE$; CITY$
WEND
CLOSE 2

' Everybody who lives in one city.
WANTED$ = "London"
PRINT USING "&"; "Living in " + WANTED$ + ":"
FOUND = 0
OPEN "I", #3, F$
DO WHILE NOT EOF(3)
  INPUT #3, NAM$, PHONE$, CITY$
  IF UCASE$(CITY$) = UCASE$(WANTED$) THEN
    PRINT USING "  & at &"; NAM$; PHONE$
    FOUND = FOUND + 1
  END IF
LOOP
CLOSE
PRINT USING "& ## of ##"; "Found"; FOUND; COUNT

KILL F$
IF ERR = 0 THEN PRINT USING "&"; "Removed " + F$

DATA 3
DATA "Ada Lovelace", "555-0100", "London"
DATA "Alan Turing", "555-0142", "Wilmslow"
DATA "Charles Babbage", "555-0177", "London"
