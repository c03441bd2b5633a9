DIM A(-1)
