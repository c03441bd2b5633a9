X = "A"
GOTO
