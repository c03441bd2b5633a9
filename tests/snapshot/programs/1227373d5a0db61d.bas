DIM A(X$)
