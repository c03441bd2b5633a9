DIM S$(2)
INPUT X
S$(X) = "a"
