5 H# = VAL("1D300"): I# = VAL("1D999"): N# = I# - I#
10 PRINT 1 / 0; I# \ 2; 5 MOD N#
20 PRINT "on"
