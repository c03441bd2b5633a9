X = NOT (A$)
