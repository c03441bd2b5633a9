H = VAL("1E300"): I = H * H: N = I - I
PRINT STR$(H * 1.7976); STR$(1 / H / H); STR$(I); STR$(0 - I); STR$(N)
PRINT LEN(STR$(1 / 3)); STR$(0 - 0 * (0 - 1))
