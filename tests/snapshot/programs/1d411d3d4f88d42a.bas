KILL "a"
SHELL "b"
NAME "c" AS "d"
