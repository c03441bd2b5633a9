X = "A" - B$
