NAN = 1
