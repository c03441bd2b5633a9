DIM F(2000000)
C = 0
FOR R = 1 TO 10
  FOR I = 2 TO 2000000
    F(I) = 0
  NEXT I
  C = 0
  FOR I = 2 TO 2000000
    IF F(I) = 0 THEN
      C = C + 1
      FOR J = I + I TO 2000000 STEP I
        F(J) = 1
      NEXT J
    END IF
  NEXT I
NEXT R
PRINT C
