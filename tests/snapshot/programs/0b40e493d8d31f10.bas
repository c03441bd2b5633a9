X = FRE(0)
