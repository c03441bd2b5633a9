CHAIN "p",
