FOR I = LEN(A$ + B$) TO 3
