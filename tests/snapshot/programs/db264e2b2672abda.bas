H = VAL("1E300"): I = H * H: N = I - I
PRINT HEX$(N)
