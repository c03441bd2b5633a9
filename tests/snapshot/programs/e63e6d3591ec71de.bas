DIM A(5) B(5)
