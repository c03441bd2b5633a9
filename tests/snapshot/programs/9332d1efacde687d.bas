DIM A("X")
