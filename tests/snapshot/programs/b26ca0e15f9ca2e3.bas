DIM P(100), M1(3, 3), M2(3, 3), PR(3, 3)
FOR I = 2 TO 100: P(I) = 1: NEXT
FOR I = 2 TO SQR(100)
  IF P(I) THEN
    FOR J = I * I TO 100 STEP I
      P(J) = 0
    NEXT J
  END IF
NEXT I
C = 0: S$ = ""
FOR I = 100 TO 2 STEP -1
  IF P(I) THEN C = C + 1: IF C <= 5 THEN S$ = S$ + STR$(I)
NEXT
PRINT C; S$
FOR R = 1 TO 3: FOR K = 1 TO 3
  M1(R, K) = R + K: M2(R, K) = R * K - 1
NEXT K, R
FOR R = 1 TO 3
  FOR K = 1 TO 3
    S = 0
    FOR J = 1 TO 3: S = S + M1(R, J) * M2(J, K): NEXT J
    PR(R, K) = S
  NEXT K
NEXT R
FOR R = 1 TO 3
  PRINT USING "#### "; PR(R, 1); PR(R, 2); PR(R, 3)
NEXT R
' trace via 2D subscripts from expressions
T = 0
FOR I = 1 TO 3: T = T + PR(I, 4 - I) - PR(I, I): NEXT
PRINT T; PR(1.6, 2.4); PR(2.5, 3)
