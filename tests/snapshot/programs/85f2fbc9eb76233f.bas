DIM N$(3)
N$(1) = "one"
N$(2) = "tw" + "o"
FOR I = 1 TO 3
PRINT N$(I); "|"
NEXT I
