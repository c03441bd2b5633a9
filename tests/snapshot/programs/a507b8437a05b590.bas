CHDIR "a" "b"
