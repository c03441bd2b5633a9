10 OPEN "O", #1, "f": PRINT #1, "a,b": CLOSE
20 OPEN "I", #1, "f"
30 WHILE NOT EOF(1): INPUT #1, A$: PRINT A$;: WEND
40 PRINT "end"
