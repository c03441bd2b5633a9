X = AB + 00
