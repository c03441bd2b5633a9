H = VAL("1E300"): I = H * H: N = I - I
SLEEP N
SLEEP 0 - I
SLEEP 0 - H
PRINT "done"
