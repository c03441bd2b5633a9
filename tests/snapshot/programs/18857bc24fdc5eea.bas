CHAIN "a", "b"
CHDIR "c"
