OPEN "", 1, "x"
