X = "A"
