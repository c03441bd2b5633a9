SHELL "ls" ' list
