CHDIR "a"
