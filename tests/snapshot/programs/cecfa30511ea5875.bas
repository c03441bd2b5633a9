DIM A$(2)
A$(1) = 2
