H = VAL("1E300"): I = H * H: N = I - I
X = RND(0 - I): Y = RND(N): Z = RND(0 - H)
PRINT "done"
