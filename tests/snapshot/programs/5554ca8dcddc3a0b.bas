CHAIN "a"
