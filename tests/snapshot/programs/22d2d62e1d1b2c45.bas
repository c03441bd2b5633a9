' sort.bas - sorting arrays: numbers with a bubble sort, names with an
' insertion sort. The values come from DATA.
DIM A(20), NAMES$(10)

READ N
FOR I = 1 TO N: READ A(I): NEXT I
PRINT USING "&"; "Numbers before:";
FOR I = 1 TO N: PRINT USING " ###"; A(I);: NEXT I
PRINT

' Bubble sort: each pass moves the largest remaining number to the end;
' a pass without any exchange means the array is sorted.
PASSES = 0
FOR LAST = N - 1 TO 1 STEP -1
  SWAPPED = 0
  PASSES = PASSES + 1
  FOR J = 1 TO LAST
    K = J + 1
    IF A(J) > A(K) THEN SWAP A(J), A(K): SWAPPED = 1
  NEXT J
  IF SWAPPED = 0 THEN EXIT FOR
NEXT LAST
PRINT USING "&"; "Numbers after: ";
FOR I = 1 TO N: PRINT USING " ###"; A(I);: NEXT I
PRINT
PRINT USING "(## passes for ## numbers)"; PASSES; N

' Insertion sort: each name is moved left past the names greater than it.
READ M
FOR I = 1 TO M: READ NAMES$(I): NEXT I
FOR I = 2 TO M
  KEY$ = NAMES$(I)
  J = I - 1
  DO WHILE J >= 1
    IF NAMES$(J) <= KEY$ THEN EXIT DO
    K = J + 1
    NAMES$(K) = NAMES$(J)
    J = J - 1
  LOOP
  K = J + 1
  NAMES$(K) = KEY$
NEXT I
L$ = NAMES$(1)
FOR I = 2 TO M
  L$ = L$ + ", " + NAMES$(I)
NEXT I
PRINT USING "Names sorted: &"; L$

' The sorted numbers make the median and the range easy to find.
PRINT USING "Smallest ###, largest ###, median ###.#"; A(1); A(N); (A(5) + A(6)) / 2

DATA 10
DATA 12, 3, 25, 8, 47, 22, 64, 90, 11, 47
DATA 7
DATA Turing, Hopper, Lovelace, Babbage, Knuth, Dijkstra, Backus
