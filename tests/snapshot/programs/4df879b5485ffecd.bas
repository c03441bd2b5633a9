' recursive factorial with an explicit stack via GOSUB
DIM STK(50)
SP = 0
N = 6: GOSUB 500
PRINT "6! ="; F
' Fibonacci numbers via nested GOSUB inside a FOR
FOR I = 1 TO 10
  N = I: GOSUB 600
  PRINT USING "###"; R;
NEXT I
PRINT
' end and step re-evaluated
E = 10: S = 1
FOR I = 1 TO E STEP S
  PRINT I;
  S = S + 1
  IF I > 4 THEN E = 8
NEXT I
PRINT
PRINT I
' GOTO out of nested loops
FOR I = 1 TO 5
  FOR J = 1 TO 5
    IF I * J = 12 THEN GOTO 50
  NEXT J
NEXT I
50 PRINT "found"; I; J
10.5 K = K + 1
IF K < 3 THEN GOTO 10.5
PRINT K
END
500
IF N <= 1 THEN
  F = 1
  RETURN
END IF
SP = SP + 1: STK(SP) = N
N = N - 1: GOSUB 500
N = STK(SP): SP = SP - 1
F = F * N
RETURN
600 A = 0: B = 1
FOR Q = 1 TO N
  GOSUB 700
NEXT Q
R = A
RETURN
700 T = A + B: A = B: B = T
RETURN
