DIM A(+-1)
