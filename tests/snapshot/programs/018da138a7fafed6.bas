DIM A(1) ' comment
