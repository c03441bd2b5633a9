5 H# = VAL("1D300"): I# = VAL("1D999"): N# = I# - I#
10 A% = N#
