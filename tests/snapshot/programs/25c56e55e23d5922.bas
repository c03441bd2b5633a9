X = .6
ON X * 2 GOTO 10, 20
PRINT USING "&"; "none": END
10 PRINT USING "&"; "one": END
20 PRINT USING "&"; "two"
