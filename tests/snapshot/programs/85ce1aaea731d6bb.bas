NAME "a"
