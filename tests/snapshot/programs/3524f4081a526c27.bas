H = VAL("1E300"): I = H * H: N = I - I
INPUT A$
WRITE H, I, N, A$
