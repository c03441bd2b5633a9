FOR I = 1 TO N: X = I: NEXT I: Y = 1
