DEF F() = 1
