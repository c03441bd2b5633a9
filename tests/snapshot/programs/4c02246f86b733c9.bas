DIM T$(2, 2)
T$(1, 2) = "x"
T$(2, 1) = T$(1, 2) + "y"
PRINT T$(2, 1)
PRINT LEN(T$(0, 0))
