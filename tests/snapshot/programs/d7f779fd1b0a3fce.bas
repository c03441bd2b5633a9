10 FOR K = 1 TO 34: OPEN "O", #K, "f" + MID$(STR$(K), 2): PRINT #K, "abc";: NEXT K
20 FOR K = 1 TO 34: PRINT #K, TAB(6); "x": NEXT K
30 CLOSE
40 OPEN "I", #1, "f34": LINE INPUT #1, L$: PRINT L$
