DO: Y = 1: LOOP: Z = 2
