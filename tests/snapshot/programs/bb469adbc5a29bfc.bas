X = A +
