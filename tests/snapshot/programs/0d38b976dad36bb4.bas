X = NOT (A + B)
