H = VAL("1E300"): I = H * H: N = I - I
FOR K = 1 TO N STEP 1
NEXT K
