NAME "a" AS "b" THEN
