IF X THEN Y = 1
Z = 2
