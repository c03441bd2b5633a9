FOR I = 1 TO LEN(A$ + B$)
