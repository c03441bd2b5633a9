DIM A(5000)
N = 5000
FOR R = 1 TO 4
  FOR I = 0 TO N
    A(I) = N - I
  NEXT I
  FOR I = 0 TO N - 1
    FOR J = 0 TO N - 1 - I
      K = J + 1
      IF A(J) > A(K) THEN
        T = A(J): A(J) = A(K): A(K) = T
      END IF
    NEXT J
  NEXT I
NEXT R
PRINT A(0); A(N)
