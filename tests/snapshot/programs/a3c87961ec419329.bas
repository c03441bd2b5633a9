IF X THEN Y = 1: "A"
