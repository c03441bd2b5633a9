CHAIN "p", 3
