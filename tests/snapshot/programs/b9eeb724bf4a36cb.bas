X = (A
