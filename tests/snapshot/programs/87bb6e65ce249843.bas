X = ABS(1, 2): GOTO
