X = 1 OR A$
