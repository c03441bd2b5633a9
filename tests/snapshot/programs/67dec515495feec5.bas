X = (A + 1) MOD 3
