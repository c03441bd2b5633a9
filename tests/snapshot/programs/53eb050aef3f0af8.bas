IF A THEN Y = 1: IF B THEN Z = 2: W = 3
V = 4
