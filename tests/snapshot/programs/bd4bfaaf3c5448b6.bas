X = A - B - C
