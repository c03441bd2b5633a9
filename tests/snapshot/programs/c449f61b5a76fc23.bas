5 H# = VAL("1D300"): I# = VAL("1D999"): N# = I# - I#
10 FOR K = 1 TO N#
20 NEXT K
