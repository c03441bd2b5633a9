H = VAL("1E300"): I = H * H: N = I - I
INPUT X
PRINT STR$(X \ 3); STR$(5 MOD X); STR$(I \ 2); STR$(N MOD 3); STR$(2 \ N)
