DIM A(3), B$(2, 2)
INPUT A(1), B$(I, 2)
