DIM B$(5)
B$(I) = C$
