OPEN "O", #1, "f.txt"
PRINT #1, 1, "two"
WRITE #1, 3, "four"
CLOSE #1
OPEN "I", 1, "f.txt"
INPUT #1, A, B$
LINE INPUT #1, L$
CLOSE
READ N, M$
DATA 5, "x, y", z
RESTORE
SWAP N, M
KILL "f.txt"
RANDOMIZE TIMER
PRINT RND; INT(3.7); ABS(-2); SGN(-3); CHR$(65); ASC("A"); HEX$(255); UCASE$("ab")
