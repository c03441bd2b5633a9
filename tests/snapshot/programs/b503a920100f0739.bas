KILL "k"
CHDIR "d"
CHAIN "p"
