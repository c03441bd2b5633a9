X = LOF(1)
