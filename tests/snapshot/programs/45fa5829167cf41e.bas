' loops.bas - the loop statements: FOR, WHILE ... WEND, the forms of
' DO ... LOOP, EXIT FOR and EXIT DO.

' FOR with a negative STEP.
PRINT USING "&"; "Countdown:";
FOR I = 10 TO 0 STEP -2
  PRINT USING " ##"; I;
NEXT I
PRINT

' Nested FOR loops: a multiplication table.
PRINT USING "&"; "   x |   1   2   3   4   5"
PRINT USING "&"; "-----+--------------------"
FOR R = 1 TO 5
  PRINT USING "  ## |"; R;
  FOR C = 1 TO 5
    PRINT USING "####"; R * C;
  NEXT C
  PRINT
NEXT R

' WHILE ... WEND: the greatest common divisor by Euclid's method.
A = 1071: B = 462
WHILE B <> 0
  T = A MOD B
  A = B
  B = T
WEND
PRINT USING "gcd(1071, 462) = ##"; A

' DO WHILE ... LOOP: the Collatz sequence of 27 takes many steps to reach 1.
N = 27: STEPS = 0: TOP = N
DO WHILE N <> 1
  IF N MOD 2 = 0 THEN
    N = N / 2
  ELSE
    N = 3 * N + 1
  END IF
  IF N > TOP THEN TOP = N
  STEPS = STEPS + 1
LOOP
PRINT USING "27 reaches 1 after ### steps, peaking at ####"; STEPS; TOP

' DO ... LOOP UNTIL: the body runs at least once.
N = 987654321: SUM = 0
DO
  SUM = SUM + N MOD 10
  N = INT(N / 10)
LOOP UNTIL N = 0
PRINT USING "Digit sum of 987654321: ##"; SUM

' DO UNTIL ... LOOP: powers of two up to 1000.
P = 1
PRINT USING "&"; "Powers of 2:";
DO UNTIL P > 1000
  PRINT USING " &"; LTRIM$(STR$(P));
  P = P * 2
LOOP
PRINT

' DO ... LOOP WHILE: halve until below 1.
X = 100: HALVINGS = 0
DO
  X = X / 2
  HALVINGS = HALVINGS + 1
LOOP WHILE X >= 1
PRINT USING "100 halved ## times is #.###"; HALVINGS; X

' DO ... LOOP with EXIT DO: the first triangular number above 500.
N = 0: T = 0
DO
  N = N + 1
  T = T + N
  IF T > 500 THEN EXIT DO
LOOP
PRINT USING "The first triangular number above 500 is ### (1 to ##)"; T; N

' EXIT FOR: the first square above 200.
FOR I = 1 TO 100
  IF I * I > 200 THEN EXIT FOR
NEXT I
PRINT USING "The first square above 200 is ### = ##^2"; I * I; I

' The end of a FOR loop is evaluated at every pass: this loop stops when
' the growing LIMIT is overtaken.
LIMIT = 3: PASSES = 0
FOR I = 1 TO LIMIT
  PASSES = PASSES + 1
  IF I MOD 2 = 1 THEN LIMIT = LIMIT + 1
NEXT I
PRINT USING "That FOR ran ## times; LIMIT grew to ##"; PASSES; LIMIT
