H = VAL("1E300"): I = H * H: N = I - I
DIM G(3, 3)
PRINT G(1, N)
