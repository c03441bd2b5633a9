X = 1
DEF X(Y) = Y
