5 H# = VAL("1D300"): I# = VAL("1D999"): N# = I# - I#
10 H = H#: I = I#: N = N#
20 PRINT H; I; N; -I; H# * 1.79; 1 / H#; -0
30 WRITE H, I#, N
