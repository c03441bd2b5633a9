NAME 1 AS "b"
