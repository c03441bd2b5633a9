X = SIN(A$)
