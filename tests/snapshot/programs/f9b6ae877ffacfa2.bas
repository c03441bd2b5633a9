10 A$ = "X3.TXT"
20 OPEN "T" + MID$(A$, 2) FOR OUTPUT AS VAL(MID$(A$, 2, 1) + "") LEN = LEN(A$ + "Z")
30 PRINT #3, "NAME "; A$; TAB(12); "END"
40 WRITE #3, -1.5, "Q", ""
50 CLOSE #3
60 open "T3.TXT" for append as #asc("A") - 64
70 print #1, 1 / 4; "Z"
80 close
90 OPEN "O", #2, "T4.TXT": PRINT #2, 7: CLOSE 2
100 OPEN "T3.TXT" FOR INPUT AS #1
110 OPEN "T4.TXT" FOR INPUT AS 2
120 WHILE NOT EOF(1)
130 LINE INPUT #1, L$: PRINT "["; L$; "]"
140 WEND
150 INPUT #2, N: PRINT N; EOF(2)
160 CLOSE
170 OPEN "T3.TXT" FOR INPUT AS 1: INPUT #1, P$, Q, R$, S$: PRINT P$; "|"; Q; "|"; R$; "|"; S$; "|"
180 CLOSE 1
