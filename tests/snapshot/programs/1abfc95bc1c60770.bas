OPEN "R", 1, "x"
