X = A + B: Y = 2 ' done
