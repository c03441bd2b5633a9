X = LEN(B$)
