DIM S$(1)
INPUT A$
S$(1) = A$ + ""
SWAP S$(0), S$(1)
PRINT LEN(S$(0)); LEN(S$(1))
