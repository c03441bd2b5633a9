DATA "Mercury", 0.39, "Venus", 0.72
FOR I = 1 TO 2
  READ P$, AU
  PRINT P$, AU
NEXT I
RESTORE
