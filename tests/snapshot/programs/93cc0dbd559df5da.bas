X = A$ - B$
