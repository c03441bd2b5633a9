X = LEN(5)
