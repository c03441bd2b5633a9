10 DIM S$(1)
20 INPUT S$(0)
30 S$(1) = LEFT$(S$(0), 254) + "y"
40 SWAP S$(0), S$(1)
50 PRINT S$(0) > S$(1); LEN(S$(0))
