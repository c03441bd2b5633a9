DIM MA(200, 200), MB(200, 200), MC(200, 200)
N = 200
FOR I = 0 TO N
  FOR J = 0 TO N
    MA(I, J) = I + J: MB(I, J) = I - J
  NEXT J
NEXT I
FOR R = 1 TO 20
  FOR I = 0 TO N
    FOR J = 0 TO N
      S = 0
      FOR K = 0 TO N
        S = S + MA(I, K) * MB(K, J)
      NEXT K
      MC(I, J) = S
    NEXT J
  NEXT I
NEXT R
PRINT MC(N, N); MC(1, 2)
