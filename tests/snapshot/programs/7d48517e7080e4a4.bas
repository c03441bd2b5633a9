DO WHILE LEN(A$ + B$) < 3
