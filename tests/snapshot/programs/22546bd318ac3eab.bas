CHAIN "p", "a"; 1
