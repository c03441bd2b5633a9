OPEN "O", #1, "out.txt"
PRINT #1, "hello"; 5
WRITE #1, "w", 2
PRINT #1, USING "##.#"; 2.5
PRINT #1, "no line end";
CLOSE #1
OPEN "append", 2, "out.txt"
WRITE #2,
PRINT #2, 1, 2
CLOSE
PRINT "done"
