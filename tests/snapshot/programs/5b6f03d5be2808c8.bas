DIM A$(5)
A$(3) = "X"
