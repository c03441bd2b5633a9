X = 3
WRITE X; "b" + "c"
