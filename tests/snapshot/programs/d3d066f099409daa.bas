NAME AS "b"
