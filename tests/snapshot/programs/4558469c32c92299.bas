KILL "k"
NAME "none" AS "x"
SHELL "exit 1"
CHDIR "d"
CHDIR ".."
RMDIR "d"
PRINT ERR
CHAIN "./none", "a"
