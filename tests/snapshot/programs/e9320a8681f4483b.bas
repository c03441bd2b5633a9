FOR I = 1, 2
