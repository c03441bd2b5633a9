X = AB + 1
