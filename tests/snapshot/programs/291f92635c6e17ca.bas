X = 0 MOD X
