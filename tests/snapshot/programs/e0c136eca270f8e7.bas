H = VAL("1E300"): I = H * H: N = I - I
FOR K = 1 TO 5 STEP I
PRINT K
NEXT K
PRINT "after"
