CHDIR "d"
