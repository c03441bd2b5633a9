DIM A(.)
