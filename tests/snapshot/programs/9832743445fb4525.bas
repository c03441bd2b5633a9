X = 1E5
