X = 1
IF X THEN
X = 2
