X = A$ NOT B$
