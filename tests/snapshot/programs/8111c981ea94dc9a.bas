SHELL "echo hi > s.txt"
PRINT ERR
