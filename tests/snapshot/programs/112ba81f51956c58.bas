N = 1.5
OPEN "o", N, "a.txt"
F$ = "b.txt"
OPEN "w", #255, F$
PRINT #2, "to a"
WRITE #N + 253.4, "to b"
CLOSE #2, 255
