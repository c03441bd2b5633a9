NAME "none" AS "b.txt"
PRINT ERR
