NAME "a.txt" AS "b.txt"
PRINT ERR
