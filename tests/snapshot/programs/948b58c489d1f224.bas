CHAIN "p", "x"
