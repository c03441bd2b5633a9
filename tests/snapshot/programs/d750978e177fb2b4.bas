CHAIN "p"
