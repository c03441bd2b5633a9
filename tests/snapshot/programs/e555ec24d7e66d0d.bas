X = -X
