DIM A(1; 2)
