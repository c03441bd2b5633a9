DIM A(3)
INPUT "?"; A(J)
