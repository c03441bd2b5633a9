X = 1 + "abc
