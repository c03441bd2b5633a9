DIM A$(5)
SWAP A$(1), A$(2)
