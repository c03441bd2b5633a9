FOR I = 1 TO 3
A$ = MID$("xyz", I, 1)
IF A$ + "1" = "y1" THEN
PRINT I
END IF
NEXT I
