DATA 1, "a"
READ X, A$, Y
