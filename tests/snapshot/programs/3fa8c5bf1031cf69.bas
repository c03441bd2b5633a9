FOR I = 1 TO A$
