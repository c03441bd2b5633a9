X = 1 + "q
GOTO
