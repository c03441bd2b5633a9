PRINT USING "\  \|"; A$
