X = A$ MOD 2
