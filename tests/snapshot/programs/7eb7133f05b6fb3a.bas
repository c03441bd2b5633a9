OPEN "O", #1, "r.txt"
FOR I = 1 TO 3
  PRINT #1, USING "Row ## = ###.#"; I; I / 3 * 100
NEXT I
PRINT #1, "a";
PRINT #1, "b", "c"
WRITE #1, -1.5, "x,y", ""
CLOSE
OPEN "I", #1, "r.txt"
DO WHILE NOT EOF(1)
  LINE INPUT #1, L$
  N = N + 1
  PRINT N; "<" + L$ + ">"; LEN(L$)
LOOP
CLOSE #1
OPEN "I", #1, "r.txt"
INPUT #1, A$, B$
PRINT A$ + "|" + B$; LOF(1)
CLOSE
WRITE -0.5; "q"; 3
