X = 0 \ X
