PRINT #"A", X
