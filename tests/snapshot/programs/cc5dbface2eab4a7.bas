X = NOT A = B
