NAME "a" AS 5
