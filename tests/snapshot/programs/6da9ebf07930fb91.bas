' data.bas - a table kept in DATA statements, read twice with RESTORE.
' Each planet: name, mean distance from the Sun (AU), diameter (km).
PRINT USING "&"; "Planet  Distance     Light  Diameter"
PRINT USING "&"; "            (AU) (minutes)      (km)"
READ N
FOR I = 1 TO N
  READ P$, AU, DIAM
  ' Sunlight needs about 499 seconds to travel one AU.
  PRINT USING "&"; LEFT$(P$ + SPACE$(10), 10);
  PRINT USING "###.##    ####.#    ######"; AU; AU * 499 / 60; DIAM
NEXT I

' Second pass over the same items: the largest planet and the mean size.
RESTORE
READ N
BIG = 0: SUM = 0
FOR I = 1 TO N
  READ P$, AU, DIAM
  SUM = SUM + DIAM
  IF DIAM > BIG THEN BIG = DIAM: BIG$ = P$
NEXT I
PRINT "Largest: " + BIG$ + ", " + LTRIM$(STR$(BIG)) + " km across"
PRINT USING "Mean diameter: ######.# km"; SUM / N

' Quoted items may hold commas and colons.
READ NOTE$
WHILE NOTE$ <> "end"
  PRINT USING "Note: &"; NOTE$
  READ NOTE$
WEND

DATA 8
DATA Mercury, 0.39, 4879
DATA Venus, 0.72, 12104
DATA Earth, 1, 12756
DATA Mars, 1.52, 6792
DATA Jupiter, 5.2, 142984
DATA Saturn, 9.58, 120536
DATA Uranus, 19.22, 51118
DATA Neptune, 30.05, 49528
DATA "Saturn: rings of ice, and over 140 moons"
DATA "Venus: the hottest planet", end
