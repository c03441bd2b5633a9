H = VAL("1E300"): I = H * H: N = I - I
PRINT DOW(1, N, 2000)
