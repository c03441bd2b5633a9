X = 1: GOTO 10
10 X = 2
