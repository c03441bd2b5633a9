5 H# = VAL("1D300"): I# = VAL("1D999"): N# = I# - I#
10 PRINT EXP(H#); LOG(I#); SQR(I#); SIN(I#); ATN(N#); EXP(-H#)
20 PRINT "on"
